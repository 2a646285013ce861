/*
 * Turns separate amounts or a reward pool into one list of rewards, and grants that list. Both
 * constructors here fill the amount fields first and then rebuild the list from them, so a later
 * change to a field needs another RefreshList to show.
 */
#include "screens/progress/rewards/RewardPopupData.h"

#include "foundation/VLUtil.h"
#include "player/rewards/RewardPoolTable.h"

RewardPopupData::RewardPopupData(int gold, int diamonds, int tickets, bool autoTouch)
    : RewardGold(gold), RewardDia(diamonds), RewardTicket(tickets), IsAutoTouch(autoTouch) {
    RefreshList();
}

RewardPopupData::RewardPopupData(const RewardPoolData& pool) {
    for (int i = 0; i < pool.Count(); ++i) {
        const RewardResult entry = pool.Entry(i);
        switch (entry.RewardType) {
            case RewardType::Gold:
            case RewardType::GoldPerSec:
            case RewardType::TotalGoldLevel: RewardGold = entry.GetPrice(); break;
            case RewardType::Diamond: RewardDia = entry.GetPrice(); break;
            case RewardType::RareGachaTicket: RewardTicket = entry.GetPrice(); break;
            case RewardType::AutoBuff: IsAutoTouch = pool.Entry(0).Value == 1; break;
            case RewardType::None: break;
        }
    }
    RefreshList();
}

// With gold 500, no diamonds and 2 tickets the list holds two entries. Data built from a ready
// result list has no amounts, so a call here would empty it.
void RewardPopupData::RefreshList() {
    mResultList.clear();
    AddResultList(RewardType::Gold, RewardGold, 0);
    AddResultList(RewardType::Diamond, RewardDia, 0);
    AddResultList(RewardType::RareGachaTicket, RewardTicket, 0);
    AddResultList(RewardType::AutoBuff, IsAutoTouch ? 1 : 0, 0);
}

void RewardPopupData::AddResultList(RewardType type, int value, int id) {
    if (value > 0) mResultList.push_back({type, id, value});
}

void RewardPopupData::OnReward() {
    for (RewardResult& result : mResultList) {
        // A multiple of 3 turns 500 into 1500, and a multiple of 0 leaves 500. A second call would
        // multiply and grant again.
        if (mMultipleCount > 0) result.Value *= mMultipleCount;
        VLUtil::ReceiveReward(result);
    }
}
