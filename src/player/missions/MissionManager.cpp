#include "player/missions/MissionManager.h"

#include "foundation/Config.h"
#include "foundation/Stored.h"
#include "foundation/VLUtil.h"
#include "player/VLUser.h"
#include "player/rewards/RewardPoolTable.h"
#include "screens/street/hud/NewBadgeManager.h"

namespace {

// Fills the list from the save and appends the table's rows that it lacks, so that no stored position shifts. True
// when the list differs from the stored one.
bool LoadMissions(std::vector<Mission>& missions, std::string_view key, DayOrWeek period) {
    bool sound = true;
    missions = Stored::GetRecordsByRow<Mission>(key, &Mission::Data, sound);
    std::erase_if(missions, [period](const Mission& mission) { return mission.Data()->DayOrWeek != period; });
    const size_t stored = missions.size();
    for (const MissionData* row : MissionTable::GetDatas(period)) {
        if (std::ranges::count(missions, row, &Mission::Data) == 0) missions.emplace_back(row);
    }
    return !sound || missions.size() > stored;
}

void RefreshBadge() {
    if (NewBadgeManager::HasInstance()) NewBadgeManager::Instance()->RefreshMissionBadge();
}

}  // namespace

void MissionManager::LoadDatas() {
    LoadDayMIssionData();
    LoadWeekMissionData();
}

void MissionManager::LoadDayMIssionData() {
    m_activeMission.clear();
    if (LoadMissions(m_DayMissions, Config::SAVE_DAY_MISSION_KEY, DayOrWeek::Day)) SaveDayMissionData();
}

void MissionManager::LoadWeekMissionData() {
    mActiveWeekMissions.clear();
    if (LoadMissions(m_WeekMissions, Config::SAVE_WEEK_MISSION_KEY, DayOrWeek::Week)) SaveWeekMissionData();
    for (Mission& mission : m_WeekMissions) mActiveWeekMissions.push_back(&mission);
}

void MissionManager::SaveDayMissionData() {
    Stored::SetListLater(Config::SAVE_DAY_MISSION_KEY, m_DayMissions);
}

void MissionManager::SaveWeekMissionData() {
    Stored::SetListLater(Config::SAVE_WEEK_MISSION_KEY, m_WeekMissions);
}

const std::vector<Mission*>& MissionManager::getDayActiveMission() {
    // Before the first load, a draw or a save would overwrite what is stored.
    if (m_DayMissions.empty()) return m_activeMission;

    bool drewAnew = false;
    const std::vector<int>& positions = VLUser::Instance().GetRandomDayIndex(drewAnew);
    if (drewAnew || m_activeMission.empty()) {
        m_activeMission.clear();
        for (const int position : positions) {
            if (position >= std::ssize(m_DayMissions)) continue;
            m_activeMission.push_back(&m_DayMissions[static_cast<size_t>(position)]);
            if (drewAnew) m_activeMission.back()->Reset();
        }
        SaveDayMissionData();
    }
    return m_activeMission;
}

const std::vector<Mission*>& MissionManager::getWeekMissions() {
    if (!m_WeekMissions.empty() && VLUser::Instance().CheckInitWeekData()) {
        for (Mission& mission : m_WeekMissions) mission.Reset();
        SaveWeekMissionData();
    }
    return mActiveWeekMissions;
}

void MissionManager::AddValue(MissionType type, int value) {
    const bool reached = type == MissionType::DaylyMissionCount ? CountForWeek() : CountForDay(type, value);
    if (reached) RefreshBadge();
    OnChangeMission(type);
}

bool MissionManager::CountForDay(MissionType type, int value) {
    const auto& missions = getDayActiveMission();
    const auto found = std::ranges::find(missions, type, &Mission::GetMissionType);
    if (found == missions.end()) return false;
    const bool reached = (*found)->AddValue(value);
    SaveDayMissionData();
    return reached;
}

bool MissionManager::CountForWeek() {
    bool reached = false;
    for (Mission* mission : getWeekMissions()) {
        if (mission->GetMissionType() != MissionType::DaylyMissionCount) continue;
        reached = mission->AddValue(1);
        SaveWeekMissionData();
    }
    return reached;
}

void MissionManager::OnCompleteMission(Mission* mission) {
    if (!mission || !mission->IsClaimable()) return;
    // Marked before it pays: diamonds count towards the missions, which may start a new day and reset this one.
    mission->IsComplete = true;
    VLUtil::ReceiveRewardPool(RewardPoolTable::GetData(mission->Data()->RewardPoolID));
    if (mission->Data()->DayOrWeek == DayOrWeek::Week) {
        SaveWeekMissionData();
    } else {
        SaveDayMissionData();
        AddValue(MissionType::DaylyMissionCount, 1);
    }
    RefreshBadge();
}

bool MissionManager::IsValidReward_Day() {
    return std::ranges::any_of(getDayActiveMission(), &Mission::IsClaimable);
}

bool MissionManager::IsValidReward_Week() {
    return std::ranges::any_of(getWeekMissions(), &Mission::IsClaimable);
}

bool MissionManager::IsValidReward() {
    const bool claimable = IsValidReward_Day() || IsValidReward_Week();
    OnNewBadge();
    return claimable;
}
