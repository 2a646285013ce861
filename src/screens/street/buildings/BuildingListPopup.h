#pragma once

#include "ui/popups/PopupUI.h"
#include "ui/widgets/TabButton.h"

class BuildingCell;
class Grid;
class Layout;
class ScrollView;

// The base of the build list and the guide book: every kind of building, on one tab for each type.
class BuildingListPopup : public PopupUI {
public:
    static void Describe(Schema<BuildingListPopup>& schema);

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Also shows the first tab.
    void CreateCells();
    virtual void Fill(BuildingCell& cell, const BuildingData& row) = 0;
    virtual void GridActive(int tab);

private:
    void OnClickTab(TabType group, int tab);

    // In the order of `BuildingType`.
    std::vector<Ref<Grid>> mGrids;
    const Layout* buildingCellPrefab = nullptr;
    Ref<ScrollView> uIScrollView;
};

// The tab of the building type that has its number.
class BuildingTabBtn final : public TabButton {
public:
    static void Describe(Schema<BuildingTabBtn>& schema);

    BuildingTabBtn() : TabButton(TabType::Building) {}

    void OnCreate() override;

private:
    void ActiveButton(bool active) override;

    Ref<Sprite> mType;
};
