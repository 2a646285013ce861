#pragma once

#include "ui/popups/PopupUI.h"
#include "ui/widgets/TabButton.h"

class StreetinfoTypeCell;

// Two pages about the selected street: a map of its slots, and its best and its worst building.
class InformationPopup final : public PopupUI {
public:
    static void Describe(Schema<InformationPopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;
    void Refresh() override { RefreshPopup(); }
    void RefreshPopup();

    void Click_InfoBtn();
    void Click_BestBuildingInfo() { OpenBuilding(mBestbuilding); }
    void Click_WorstBuildingInfo() { OpenBuilding(mWorstbuilding); }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<StreetinfoTypeCell*> Cells() const;
    void OnClickTab(TabType group, int tab);
    void ActiveInfo(bool streetPage);
    void ActiveBest(bool active);
    void AcitveWorst(bool active, bool onlyOne);
    void OpenBuilding(const Building* building);

    Ref<Label> mStreetname;
    Ref<Sprite> mStreetFrame;
    std::vector<Ref<StreetinfoTypeCell>> mstreetTypecells_Bottom;
    std::vector<Ref<StreetinfoTypeCell>> mstreetTypecells_Top;
    // The two pages.
    Ref<Node> mStreetInfo;
    Ref<Node> mBuildingInfo;
    Ref<Node> mInfoFrame;
    bool IsInfoOn = false;

    // A panel's labels are the gold per minute, the price, the seats, the level and the name.
    Ref<Node> mBestUnlock;
    Ref<Node> mBestLock;
    Ref<Sprite> mBestbuildingicon;
    std::vector<Ref<Label>> mBestStats;
    Ref<Node> mWorstUnlock;
    Ref<Node> mWorstLock;
    Ref<LangPackUI> mWorstLock_Des;
    Ref<Sprite> mWorstbuildingicon;
    std::vector<Ref<Label>> mWorstStats;

    Building* mBestbuilding = nullptr;
    Building* mWorstbuilding = nullptr;
};

// A tab of the street information.
class InformationTabBtn final : public TabButton {
public:
    InformationTabBtn() : TabButton(TabType::Information) {}

    void OnCreate() override;

private:
    void ActiveButton(bool active) override;
};
