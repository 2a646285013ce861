#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "foundation/ZK_Singleton.h"
#include "player/Award.h"

// Fills the office with a reward box every ten minutes, and keeps the awards, each of which makes room for one more.
class MyOfficeBoxAwardManager : public ZK_Singleton<MyOfficeBoxAwardManager> {
public:
    static constexpr int c_DefaultRewardBox = 3;
    static constexpr int c_CreateBoxTimeMin = 10;

    static Event<>& OnCreateBox() { return Instance().mOnCreateBox; }

    // The player's quit time is loaded first: boxes keep coming from that moment on.
    void LoadDatas();

    // The boxes that can wait at once.
    int GetBoxCount() const;
    int MaxBoxCount() const { return GetBoxCount(); }
    int CurrentBoxCount() const { return mboxcount; }
    void SetCurrentBoxCount(int count);
    bool IsCreateBox() const { return mboxcount < GetBoxCount(); }
    // Seconds until the next box; negative once it is overdue.
    float RemainTime() const;
    bool IsCreatBoxTime() const { return RemainTime() <= 0; }
    void CreateRewardBox();
    // One box was opened. The caller has granted its reward.
    void OnReward();
    void SaveMyOfficeRewarBoxCountData() const;

    // Its elements stay in place until the game scene next loads.
    std::vector<Award>& AwardList() { return m_AwardList; }
    void AwardAddValue(AwardType awardType, int target);
    // Pays an award that was not claimed before.
    void OnRewardAward(Award& award);
    bool IsStreetComplete(int streetid) const;
    void LoadAwardData();
    void SaveAwardData() const;

private:
    void LoadMyOfficeRewardBoxData();

    std::vector<Award> m_AwardList;
    int mboxcount = 0;
    DateTime mCreateTime;
    Event<> mOnCreateBox;
};
