/*
 * Lists day and week missions in two grids, of which one shows at a time. SetPopupInfo creates the
 * rows of both at once and opens on the day tab; a later click arrives through the TabButton
 * event, refreshes the rows of the chosen grid and switches to it. The tab buttons listen to the
 * mission manager themselves to keep their badges current.
 */
#include "screens/progress/missions/MissionPopup.h"

#include "engine/layout/Layout.h"
#include "engine/layout/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "player/missions/MissionManager.h"
#include "scene/effects/SkeletonEffectManager.h"
#include "screens/progress/missions/MissionCell.h"
#include "ui/sound/SoundController.h"

namespace {

constexpr int kDayTab = 0;
constexpr int kTitleBelow = 10;
constexpr int kEffectAbove = 10;

}  // namespace

REGISTER_COMPONENT(MissionPopTabBtn, TabButton);

void MissionPopTabBtn::Describe(Schema<MissionPopTabBtn>& schema) {
    schema.Field("mNewBadge", &MissionPopTabBtn::mNewBadge);
}

void MissionPopTabBtn::Start() {
    TabButton::Start();
    // Sets the badge once at the start, without waiting for the next OnNewBadge event.
    NewBadgeRefresh();
}

void MissionPopTabBtn::NewBadgeRefresh() {
    MissionManager& missions = MissionManager::Instance();
    // The tab's index among its siblings picks the list: 0 asks for the day missions, any other
    // index for the week missions.
    SetActive(mNewBadge, ChildNum() == kDayTab ? missions.IsValidReward_Day() : missions.IsValidReward_Week());
}

void MissionPopTabBtn::ActiveButton(bool active) {
    TabButton::ActiveButton(active);
    TextColorChange(active);
}

void MissionPopTabBtn::AddEnable() {
    MissionManager::OnNewBadge.Add(this, &MissionPopTabBtn::NewBadgeRefresh);
}

void MissionPopTabBtn::AddDisAble() {
    MissionManager::OnNewBadge.Remove(this);
}

REGISTER_COMPONENT(MissionPopup, PopupUI);

void MissionPopup::Describe(Schema<MissionPopup>& schema) {
    schema.Field("mTitleSkeleton", &MissionPopup::mTitleSkeleton);
    schema.Field("mPrefabMission", &MissionPopup::mPrefabMission);
    schema.Field("mDayGrid", &MissionPopup::mDayGrid);
    schema.Field("mWeekGrid", &MissionPopup::mWeekGrid);
}

void MissionPopup::OnEnable() {
    TabButton::OnClickTab().Add(this, &MissionPopup::TabButton_OnClickTab);
}

void MissionPopup::OnDisable() {
    TabButton::OnClickTab().Remove(this);
}

void MissionPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    SoundController::Instance().Effect_MissinPop();
    if (mTitleSkeleton) {
        // The title sits 10 orders under LowDepth and each row's claim effect 10 over it, so a
        // LowDepth of 100 gives 90 and 110.
        SetSorting(mTitleSkeleton, SortingLayer::ForeGround, LowDepth - kTitleBelow);
        SkeletonEffectManager::Instance().PlayEffectLoop(mTitleSkeleton);
    }
    // Rows need the prefab and both grids; if one is not set, the popup still opens, but without
    // rows.
    if (mPrefabMission && mDayGrid && mWeekGrid) {
        mDaycells = CreateCells(*mDayGrid, MissionManager::Instance().getDayActiveMission());
        mWeekCells = CreateCells(*mWeekGrid, MissionManager::Instance().getWeekMissions());
        ChangeTab(kDayTab);
    }
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}

MissionPopup::Cells MissionPopup::CreateCells(Grid& grid, const std::vector<Mission*>& missions) const {
    Cells cells;
    for (Mission* mission : missions) cells.emplace_back(CreateGameobject(mPrefabMission, grid.GetNode(), mission));
    grid.Reposition();
    return cells;
}

MissionCell* MissionPopup::CreateGameobject(const Layout* row, Node& parent, Mission* mission) const {
    auto* cell = Instantiate<MissionCell>(row, &parent);
    // popupPanel must hold at least one panel here, as front() is read without a check.
    cell->Show(mission, LowDepth + kEffectAbove, popupPanel.front()->GetSortingLayer());
    return cell;
}

void MissionPopup::TabButton_OnClickTab(TabType type, int num) {
    // Clicks from other groups of tabs come through the same event and must not switch the grids.
    if (type != TabType::MissionPop) return;
    // Rows hear mission changes only while enabled, so those of the hidden grid may be out of date
    // by the time they are shown.
    for (MissionCell* cell : num == kDayTab ? mDaycells : mWeekCells) cell->Refresh();
    ChangeTab(num);
}

void MissionPopup::ChangeTab(int index) {
    SetActive(mDayGrid, index == kDayTab);
    SetActive(mWeekGrid, index != kDayTab);
    // The size check guards the read of popupPanel[1], the list's panel.
    if (index == kDayTab || popupPanel.size() < 2) return;
    if (auto* list = popupPanel[1]->GetNode().Get<ScrollView>()) list->ResetPosition();
}
