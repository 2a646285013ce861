#include "world/office/MyOfficeBoxAwardManager.h"

#include "engine/base/Math.h"
#include "engine/base/Prefs.h"
#include "foundation/Config.h"
#include "foundation/Stored.h"
#include "player/VLUser.h"
#include "screens/street/hud/GameUI.h"

namespace {

bool Watches(const Award& award, AwardType type, int target) {
    return award.Data()->Type == type && award.Data()->TargetID == target;
}

}  // namespace

void MyOfficeBoxAwardManager::LoadDatas() {
    LoadAwardData();
    LoadMyOfficeRewardBoxData();
}

void MyOfficeBoxAwardManager::LoadMyOfficeRewardBoxData() {
    const int stored = Prefs::GetInt(Config::SAVE_MYOFFICE_BOX_COUNT_KEY);
    SetCurrentBoxCount(stored);
    // A count beyond what the office holds is stored as it is held.
    if (mboxcount != stored) SaveMyOfficeRewarBoxCountData();
    // A street move or a rebirth reloads the street without a pause: going back to the quit time would pay boxes a
    // second time for the play since then.
    mCreateTime = std::max(mCreateTime, VLUser::Instance().QuitTime());
}

int MyOfficeBoxAwardManager::GetBoxCount() const {
    return c_DefaultRewardBox + static_cast<int>(std::ranges::count_if(m_AwardList, &Award::IsComplete));
}

void MyOfficeBoxAwardManager::SetCurrentBoxCount(int count) {
    mboxcount = std::clamp(count, 0, GetBoxCount());
}

float MyOfficeBoxAwardManager::RemainTime() const {
    return c_CreateBoxTimeMin * 60 - static_cast<float>((WallClock::Now() - mCreateTime).TotalSeconds());
}

void MyOfficeBoxAwardManager::CreateRewardBox() {
    if (!IsCreateBox() || !IsCreatBoxTime()) return;
    const DateTime now = WallClock::Now();
    const int earned = FloorToInt(static_cast<float>((now - mCreateTime).TotalMinutes()) / c_CreateBoxTimeMin);
    SetCurrentBoxCount(mboxcount + std::min(earned, GetBoxCount()));
    mCreateTime = now;
    SaveMyOfficeRewarBoxCountData();
    mOnCreateBox();
    if (GameUI::HasInstance()) GameUI::Instance()->RefreshMyOfficeIcon();
}

void MyOfficeBoxAwardManager::OnReward() {
    // The clock stands still while the office is full.
    if (!IsCreateBox()) mCreateTime = WallClock::Now();
    SetCurrentBoxCount(mboxcount - 1);
    SaveMyOfficeRewarBoxCountData();
}

void MyOfficeBoxAwardManager::SaveMyOfficeRewarBoxCountData() const {
    Prefs::SetInt(Config::SAVE_MYOFFICE_BOX_COUNT_KEY, mboxcount);
}

void MyOfficeBoxAwardManager::AwardAddValue(AwardType awardType, int target) {
    for (Award& award : m_AwardList) {
        if (Watches(award, awardType, target)) award.IsComplete = true;
    }
    // The last award is the one for having all the others.
    if (!m_AwardList.empty() && std::ranges::all_of(m_AwardList.begin(), m_AwardList.end() - 1, &Award::IsComplete)) {
        m_AwardList.back().IsComplete = true;
    }
    SaveAwardData();
}

void MyOfficeBoxAwardManager::OnRewardAward(Award& award) {
    if (award.IsReward()) return;
    award.OnReward();
    SaveAwardData();
}

bool MyOfficeBoxAwardManager::IsStreetComplete(int streetid) const {
    const auto found = std::ranges::find_if(
        m_AwardList, [streetid](const Award& award) { return Watches(award, AwardType::StreetAward, streetid); });
    return found != m_AwardList.end() && found->IsComplete;
}

void MyOfficeBoxAwardManager::LoadAwardData() {
    const auto isListed = [this](const AwardData* data) {
        return std::ranges::count(m_AwardList, data, &Award::Data) > 0;
    };
    m_AwardList.clear();
    const bool sound = Stored::ReadRecords(Config::SAVE_AWARD_KEY, [&](const Json& record) {
        const Award award(record);
        if (!award.Data() || isListed(award.Data())) throw JsonError("An award is unknown or listed twice");
        m_AwardList.push_back(award);
    });
    if (sound && !Prefs::GetString(Config::SAVE_AWARD_KEY).empty()) return;

    // An award lost to a damaged save can be earned again, and table order keeps the last award last.
    for (const AwardData& data : AwardTable::Datas()) {
        if (!isListed(&data)) m_AwardList.emplace_back(&data);
    }
    std::ranges::sort(m_AwardList, {}, &Award::Data);
    SaveAwardData();
}

void MyOfficeBoxAwardManager::SaveAwardData() const {
    Stored::SetJson(Config::SAVE_AWARD_KEY, Stored::ToList(m_AwardList, &Award::getSaveData));
}
