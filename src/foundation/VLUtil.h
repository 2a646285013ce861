#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "player/rewards/RewardResult.h"

struct LandScapeData;
class RewardPoolData;
enum class BuildingType;

// Operations of the game that belong to no one manager: rewards, landscape draws, unique ids and the backup text.
namespace VLUtil {

// Grants at once. The id plays no role.
void ReceiveReward(RewardType type, int id, int64_t value);
void ReceiveReward(const RewardResult& result);
// What a reward is worth at this moment, held within 32 bits.
int GetRewardValue(RewardType type, int id, int64_t value);
// Draws and grants a pool, which may be null. Returns what was granted, merged by type and id.
std::vector<RewardResult> ReceiveRewardPool(const RewardPoolData* data, int count = 1, int extraCount = 0);
// The large icon of a reward cell, or the small one that stands beside an amount.
std::string_view RewardTypetoIconName_Small(RewardType type, bool reward);

// One draw, added to the player's landscapes. Null when the drawn grade has none.
const LandScapeData* BasicGacha();
const LandScapeData* RareGacha();
// A whole round with its result popup. The caller has taken the price.
void POP_BasicGacha();
void POP_RareGacha();

std::string GetDataBackUp();
// Replaces the save and restarts at the title. False, with nothing changed, for a text that is no sound backup.
bool LoadBackupData(std::string_view json);

// Hands out the next id, from 1, and stores it. It stops at the top of an int, which takes 2^31 buildings to reach.
int UseUniqueKey();
void loadUniqueKey();
void saveUniqueKey();
// Raises the counter to an id that a loaded building holds, so that no later building gets it again.
void KeepUniqueKeyFrom(int inUse);
// Stores nothing.
void SetUniqueKey(int key);

// From 0 to 1, both possible.
float Randvalue();
BuildingType GetRandomBuildType();

enum class Operation { Addition, Subtraction, Multiply, Division };
float Operator(Operation oper, float x, float y);

Color GetLabelColor(bool active);
// What the interface camera shows, in layout units.
float GetUIScreeWidth();
float GetUIScreenHeight();

}  // namespace VLUtil
