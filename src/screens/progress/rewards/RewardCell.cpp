/*
 * Turns a reward into an icon and an amount, for the cells of a list and for other callers through
 * two free functions. A cell treats the auto touch apart: its figures come from the player's
 * current totals instead of the result's value.
 */
#include "screens/progress/rewards/RewardCell.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/ConfigTable.h"
#include "foundation/Util.h"
#include "foundation/VLUtil.h"
#include "foundation/util/Widgets.h"
#include "player/VLUser.h"
#include "ui/localisation/LangPack.h"

void ShowRewardIcon(Sprite* icon, RewardType type, bool large) {
    Util::SetUISpriteFileName(icon, VLUtil::RewardTypetoIconName_Small(type, large), true);
}

void ShowRewardAmount(Label* label, const RewardResult& reward, bool abbreviated) {
    // Multiplied gold can pass the 32 bits of a price.
    const int64_t amount = reward.RewardType == RewardType::Gold ? reward.Value : reward.GetPrice();
    SetText(label, Util::NumberSymbol(amount, abbreviated));
}

REGISTER_COMPONENT(RewardCell, BVBehaviour);

void RewardCell::Describe(Schema<RewardCell>& schema) {
    schema.Field("mRewardType", &RewardCell::mRewardType);
    schema.Field("mRewardValue", &RewardCell::mRewardValue);
    schema.Field("mAddDescript", &RewardCell::mAddDescript);
}

void RewardCell::SetData(const RewardResult* result) {
    if (!result) return GetNode().SetActive(false);
    ShowRewardIcon(mRewardType, result->RewardType, true);
    // This must precede the value check, because an auto touch result is shown even when its value
    // is zero.
    if (CheckAutoBuff(*result)) return;
    if (result->Value <= 0) return GetNode().SetActive(false);
    ShowRewardAmount(mRewardValue, *result);
}

bool RewardCell::CheckAutoBuff(const RewardResult& result) {
    if (result.RewardType != RewardType::AutoBuff) return false;
    const VLUser& user = VLUser::Instance();
    const int total = RoundToInt(user.TotalInfinityValue() * 100);
    // With 0.02 per upgrade and 3 purchases this gives 6. Rounding absorbs float error, and a
    // share that rounds to 0 selects the text that names the total alone.
    const int upgrades =
        RoundToInt(ConfigTable::InfinityAutoBuffUpgrade() * static_cast<float>(user.AutoTouchPurChase()) * 100);
    SetActive(mAddDescript, true);
    SetColor(mAddDescript, Util::WhiteColor);
    SetText(mAddDescript, upgrades >= 1 ? LangPack::Get("RewardPopup_AutoTouch_2", total, upgrades)
                                        : LangPack::Get("RewardPopup_AutoTouch_1", total));
    // The amount label repeats the whole strength, so a total of 0.3 reads +30%, upgrades
    // included.
    SetText(mRewardValue, Format("+{0}%", total));
    return true;
}
