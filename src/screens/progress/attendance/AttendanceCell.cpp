/*
 * Shows one day of the attendance calendar and works out the reward it pays. ShowCell finds the
 * pool for the cell's place among its siblings, and Prepare turns the pool's first entry into an
 * icon, an amount and popup data. The popup later reads that data from today's cell and hands it
 * to the static OnReward, so ShowCell has to run before there is a prepared reward to give.
 */
#include "screens/progress/attendance/AttendanceCell.h"

#include "engine/base/Format.h"
#include "engine/base/Logging.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/ConfigTable.h"
#include "foundation/Util.h"
#include "player/AttendanceManager.h"
#include "player/rewards/RewardPoolTable.h"
#include "screens/progress/rewards/RewardCell.h"
#include "screens/progress/rewards/RewardPopup.h"
#include "screens/progress/rewards/RewardPopupData.h"

REGISTER_COMPONENT(AttendanceCell, BVBehaviour);

void AttendanceCell::Describe(Schema<AttendanceCell>& schema) {
    schema.Field("DayLabel", &AttendanceCell::DayLabel);
    schema.Field("TypeImg", &AttendanceCell::TypeImg);
    schema.Field("TypeValue", &AttendanceCell::TypeValue);
    schema.Field("mActive", &AttendanceCell::mActive);
    schema.Field("DeActive", &AttendanceCell::DeActive);
}

// A multiple of zero or less leaves the reward as it was prepared.
void AttendanceCell::OnReward(RewardPopupData reward, int multiple) {
    if (multiple > 0) {
        LogInfo(Format("ADView multiple = {0}", multiple));
        reward.MultipleCount(multiple);
    }
    RewardPopup::Present(std::move(reward));
}

// Siblings count from 0 and pools from 1, so the cell with index 0 reads pool 1.
const RewardPoolData* AttendanceCell::GetReward() const {
    return RewardPoolTable::GetData(ChildNum() + 1);
}

void AttendanceCell::ShowCell(bool isvalid) {
    valid = isvalid;
    SetText(DayLabel, Format("Day {0}", ChildNum() + 1));
    if (const RewardPoolData* pool = GetReward()) Prepare(*pool);
    CheckActive(AttendanceManager::Instance().ContinousDayNum());
}

void AttendanceCell::Prepare(const RewardPoolData& pool) {
    RewardResult reward = pool.Entry(0);
    ShowRewardIcon(TypeImg, reward.RewardType, false);
    // The gold is fixed here, so the popup pays the amount on the label even if the income changes
    // meanwhile. With a price of 500, a minimum of 200 and an id of 3, it is max(500, 600) = 600.
    // The product is taken in 64 bits and clamped before it becomes an int.
    if (reward.RewardType == RewardType::GoldPerSec) {
        // A street that earns little still gets a minimum, which the entry's id scales.
        const int gold =
            std::max(reward.GetPrice(), ClampToInt(int64_t{ConfigTable::AttendanceMinValue()} * reward.ID));
        reward.Value = gold;
        mRewardPopupData.emplace(gold, 0, 0, false);
    } else {
        mRewardPopupData.emplace(pool);
    }
    SetText(TypeValue, Util::NumberSymbol(reward.Value));
}

// With `attendday` 2, cells 0 and 1 show as taken, cell 2 as today's if the reward is still open,
// and later cells as neither.
void AttendanceCell::CheckActive(int attendday) {
    SetActive(mActive, valid && ChildNum() == attendday);
    SetActive(DeActive, ChildNum() < attendday);
}
