#include "foundation/VLUtil.h"

#include <limits>

#include "engine/base/Prefs.h"
#include "engine/base/Random.h"
#include "engine/render/Screen.h"
#include "foundation/Config.h"
#include "foundation/Stored.h"
#include "foundation/Util.h"
#include "world/buildings/BuildingTypes.h"

namespace {

int sUniqueKey = 0;

// Far more ids than any run builds, and far enough below the top of an int that a counter raised to an id up to it
// never counts on to the top, where it would hand out one id again and again.
constexpr int kMostFollowedKey = std::numeric_limits<int>::max() / 2;

}  // namespace

namespace VLUtil {

int UseUniqueKey() {
    sUniqueKey = ToInt(sUniqueKey + 1.0);
    saveUniqueKey();
    return sUniqueKey;
}

void loadUniqueKey() {
    sUniqueKey = Stored::GetCount(Config::SAVE_UNIQUE_KEY);
}

void KeepUniqueKeyFrom(int inUse) {
    // A damaged id so high that no new building gets near it cannot be taken twice.
    if (inUse <= sUniqueKey || inUse > kMostFollowedKey) return;
    sUniqueKey = inUse;
    saveUniqueKey();
}

void saveUniqueKey() {
    Prefs::SetInt(Config::SAVE_UNIQUE_KEY, sUniqueKey);
}

void SetUniqueKey(int key) {
    sUniqueKey = key;
}

float Randvalue() {
    return GameRandom().Value();
}

BuildingType GetRandomBuildType() {
    const int band = FloorToInt(Randvalue() * static_cast<float>(EnumCount<BuildingType>()));
    return EnumFromInt<BuildingType>(band).value_or(BuildingType::None);
}

float Operator(Operation oper, float x, float y) {
    switch (oper) {
        case Operation::Addition: return x + y;
        case Operation::Subtraction: return x - y;
        case Operation::Multiply: return x * y;
        case Operation::Division: return x / y;
    }
    return -1;
}

Color GetLabelColor(bool active) {
    return active ? Util::ActiveLabelColor : Util::DeActiveLabelColor;
}

float GetUIScreeWidth() {
    return Screen::ViewSize().x;
}

float GetUIScreenHeight() {
    return Screen::ViewSize().y;
}

}  // namespace VLUtil
