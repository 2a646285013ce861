#pragma once

#include "ui/popups/PopupUI.h"
#include "ui/widgets/TabButton.h"

class Grid;
class Layout;
class Mission;
class MissionCell;
class Skeleton;

// The day tab, which comes first, or the week tab, with a badge while one of its missions can be claimed.
class MissionPopTabBtn final : public TabButton {
public:
    static void Describe(Schema<MissionPopTabBtn>& schema);

    MissionPopTabBtn() : TabButton(TabType::MissionPop) {}

    void NewBadgeRefresh();

    void Start() override;

private:
    void ActiveButton(bool active) override;
    void AddEnable() override;
    void AddDisAble() override;

    Ref<Node> mNewBadge;
};

// Lists the day and the week missions. Its second panel is the list's scroll view.
class MissionPopup final : public PopupUI {
public:
    static void Describe(Schema<MissionPopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;
    void ChangeTab(int index);

    void OnEnable() override;
    void OnDisable() override;

private:
    using Cells = std::vector<Ref<MissionCell>>;

    void TabButton_OnClickTab(TabType type, int num);
    Cells CreateCells(Grid& grid, const std::vector<Mission*>& missions) const;
    MissionCell* CreateGameobject(const Layout* row, Node& parent, Mission* mission) const;

    Ref<Skeleton> mTitleSkeleton;
    const Layout* mPrefabMission = nullptr;
    Ref<Grid> mDayGrid;
    Ref<Grid> mWeekGrid;
    Cells mDaycells;
    Cells mWeekCells;
};
