/*
 * Holds one row's guest count and rewards, looking up the building type's name once by the number
 * of its enum value. Reordering that enum would therefore change which text is found.
 */
#include "screens/progress/rewards/GoodORBadPopupData.h"

#include "engine/base/Logging.h"
#include "ui/localisation/LangPack.h"

GoodORBadPopupData::GoodORBadPopupData(BuildingType type, int count, bool isTop)
    : GoodOrBadType(type),
      mlangtype(LangPack::Get(Format("BuildingPopup_Tab_{0}", static_cast<int>(type)))),
      IsTop(isTop),
      GoodBadCount(count) {}

void GoodORBadPopupData::SetRewardValue(RewardType type, int value) {
    switch (type) {
        // Assigns rather than adds, so a second call for the same currency replaces the first.
        case RewardType::Diamond: DiaValue = value; break;
        case RewardType::Gold: GoldValue = value; break;
        default: LogError(Format("Good Bad Reward is Gold or Dia not a {0}", type));
    }
}
