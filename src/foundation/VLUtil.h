#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

enum class BuildingType;
enum class RewardType;

// Operations of the game that belong to no one manager: rewards, landscape draws, unique ids and the backup text.
namespace VLUtil {

// Hands out the next id, from 1, and stores it.
int UseUniqueKey();
void loadUniqueKey();
void saveUniqueKey();
// Stores nothing.
void SetUniqueKey(int key);

// From 0 to 1, both possible.
float Randvalue();
BuildingType GetRandomBuildType();

enum class Operation { Addition, Subtraction, Multiply, Division };
float Operator(Operation oper, float x, float y);

Color GetLabelColor(bool active);

}  // namespace VLUtil
