#pragma once

#include <string>

#include "world/buildings/BuildingTypes.h"

class Sprite;
struct BuildingData;

// How the screens show a building and its figures. Each accepts an absent widget.
namespace BuildingLooks {

void ShowPicture(Sprite* texture, const BuildingData& data, int grade);
void ShowTypeIcon(Sprite* icon, BuildingType type);
// The key of the type's name.
std::string TypeKey(BuildingType type);
std::string LevelText(int level);
std::string SecondsText(int seconds);

}  // namespace BuildingLooks
