/*
 * Shows the street and its best and worst earning buildings. RefreshPopup asks BuildingManager for
 * both, fills or locks their panels and refreshes the type cells. It runs on opening and again
 * when a building's own window calls back. The cells and the two panels' buttons are ways to reach
 * a building, and the tabs switch between the street's page and the buildings' page.
 */
#include "screens/progress/information/InformationPopup.h"

#include "engine/base/Format.h"
#include "engine/base/Logging.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Util.h"
#include "foundation/util/Widgets.h"
#include "screens/progress/information/StreetinfoTypeCell.h"
#include "screens/street/buildings/BuildingLooks.h"
#include "ui/localisation/LangPackUI.h"
#include "ui/sound/SoundController.h"
#include "world/buildings/BuildingManager.h"
#include "world/buildings/BuildingSlot.h"
#include "world/streets/StreetManager.h"

REGISTER_COMPONENT(InformationPopup, PopupUI);
REGISTER_COMPONENT(InformationTabBtn, TabButton);

namespace {

// The places of the labels in a panel's list, which the layout must fill in this order. The last
// entry counts them and comes to 5, so a new label goes before it and into both panels' lists.
enum PanelLabel : size_t { c_goldpermin, c_price, c_seat, c_level, c_Name, kPanelLabelCount };

void ShowBuilding(const Building& building, Sprite* icon, const std::vector<Ref<Label>>& labels) {
    Util::SetUISpriteFileName(icon, building.GetBuildingIconName(), true);
    // The fixed indexes below need a full list. With any other length the icon is still set and
    // the texts are left alone.
    if (labels.size() != kPanelLabelCount) return;
    SetText(labels[c_goldpermin], Util::NumberSymbol(building.PricePerMin()));
    SetText(labels[c_price], Util::NumberSymbol(building.Buff_Price()));
    SetText(labels[c_seat], std::to_string(building.Seat()));
    SetText(labels[c_level], BuildingLooks::LevelText(building.BuildingLevel()));
    SetText(labels[c_Name], building.GetBuildingFullName());
}

}  // namespace

void InformationPopup::Describe(Schema<InformationPopup>& schema) {
    schema.Field("mStreetname", &InformationPopup::mStreetname);
    schema.Field("mStreetFrame", &InformationPopup::mStreetFrame);
    schema.Field("mstreetTypecells_Bottom", &InformationPopup::mstreetTypecells_Bottom);
    schema.Field("mstreetTypecells_Top", &InformationPopup::mstreetTypecells_Top);
    schema.Field("mStreetInfo", &InformationPopup::mStreetInfo);
    schema.Field("mBuildingInfo", &InformationPopup::mBuildingInfo);
    schema.Field("mInfoFrame", &InformationPopup::mInfoFrame);
    schema.Field("IsInfoOn", &InformationPopup::IsInfoOn);
    schema.Field("mBestUnlock", &InformationPopup::mBestUnlock);
    schema.Field("mBestLock", &InformationPopup::mBestLock);
    schema.Field("mBestbuildingicon", &InformationPopup::mBestbuildingicon);
    schema.Field("mBestStats", &InformationPopup::mBestStats);
    schema.Field("mWorstUnlock", &InformationPopup::mWorstUnlock);
    schema.Field("mWorstLock", &InformationPopup::mWorstLock);
    schema.Field("mWorstLock_Des", &InformationPopup::mWorstLock_Des);
    schema.Field("mWorstbuildingicon", &InformationPopup::mWorstbuildingicon);
    schema.Field("mWorstStats", &InformationPopup::mWorstStats);
    schema.Handler("Click_InfoBtn", &InformationPopup::Click_InfoBtn);
    schema.Handler("Click_BestBuildingInfo", &InformationPopup::Click_BestBuildingInfo);
    schema.Handler("Click_WorstBuildingInfo", &InformationPopup::Click_WorstBuildingInfo);
}

void InformationPopup::OnEnable() {
    // The event is shared and outlives the popup's time on screen, so OnDisable takes this handler
    // off again.
    TabButton::OnClickTab().Add(this, &InformationPopup::OnClickTab);
}

void InformationPopup::OnDisable() {
    TabButton::OnClickTab().Remove(this);
}

void InformationPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    // A street must be selected by the time the popup opens, since its name is read here.
    SetText(mStreetname, StreetManager::Instance().SelectStreet()->Data()->name_eng());
    SetSprite(mStreetFrame, "frame_street_map_1");
    for (StreetinfoTypeCell* cell : Cells()) {
        // Cells know nothing of the popup and report the building to open through this callback,
        // which is set before they are refreshed.
        cell->onOpen = [this](const Building* building) { OpenBuilding(building); };
    }
    RefreshPopup();
    // Every opening starts on the street's page, while the info frame follows IsInfoOn, whose
    // first value the layout can set.
    ActiveInfo(true);
    SetActive(mInfoFrame, IsInfoOn);
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}

std::vector<StreetinfoTypeCell*> InformationPopup::Cells() const {
    std::vector<StreetinfoTypeCell*> cells(mstreetTypecells_Bottom.begin(), mstreetTypecells_Bottom.end());
    cells.insert(cells.end(), mstreetTypecells_Top.begin(), mstreetTypecells_Top.end());
    // Entries that the layout left empty are dropped, so callers can use each pointer without a
    // test.
    std::erase(cells, nullptr);
    return cells;
}

void InformationPopup::RefreshPopup() {
    LogInfo("Refresh Popup");
    BuildingManager& buildings = BuildingManager::Instance();
    mBestbuilding = buildings.GetBestPricepermin();
    mWorstbuilding = buildings.GetWorstPricepermin();
    // A single finished building is the best and the worst at once, so the worst panel stays
    // locked then. With none both panels are locked, and from two on both can open.
    const bool onlyOne = buildings.CompleteBuildings().size() == 1;
    ActiveBest(mBestbuilding != nullptr);
    AcitveWorst(mWorstbuilding && !onlyOne, onlyOne);
    // A change to one building can move the marks of others.
    for (StreetinfoTypeCell* cell : Cells()) cell->Refresh();
}

void InformationPopup::ActiveBest(bool active) {
    SetActive(mBestUnlock, active);
    SetActive(mBestLock, !active);
    // The building is dereferenced here, so RefreshPopup stores it first and passes true just when
    // it is not null. AcitveWorst relies on the same order.
    if (active) ShowBuilding(*mBestbuilding, mBestbuildingicon, mBestStats);
}

void InformationPopup::AcitveWorst(bool active, bool onlyOne) {
    SetActive(mWorstUnlock, active);
    SetActive(mWorstLock, !active);
    if (active) {
        ShowBuilding(*mWorstbuilding, mWorstbuildingicon, mWorstStats);
    } else if (mWorstLock_Des) {
        // The lock has two reasons with a text for each: one building has nothing to be compared
        // with, or there is no worst building at all.
        mWorstLock_Des->SetKey(onlyOne ? "InformationPopup_Worst_Des" : "InformationPopup_Empty_Des");
    }
}

void InformationPopup::OnClickTab(TabType group, int tab) {
    // Tabs of other groups raise this event too and are ignored. Tab 0 is the street's page and
    // any other index the buildings' page.
    if (group == TabType::Information) ActiveInfo(tab == 0);
}

void InformationPopup::ActiveInfo(bool streetPage) {
    SetActive(mStreetInfo, streetPage);
    SetActive(mBuildingInfo, !streetPage);
}

void InformationPopup::Click_InfoBtn() {
    SoundController::Instance().EffectMainBTN();
    // The flag is turned before it is applied, so it always tells what the frame was last set to.
    IsInfoOn = !IsInfoOn;
    SetActive(mInfoFrame, IsInfoOn);
}

void InformationPopup::OpenBuilding(const Building* building) {
    // A locked panel may have no building, and a building may have no slot; either way nothing
    // opens.
    BuildingSlot* slot = building ? building->GetSlot() : nullptr;
    if (!slot) return;
    // The building's window keeps these callbacks and may call them after this popup is gone, so
    // they hold a Ref and test it. The first redraws everything here after a change, and the
    // second closes this popup as well.
    const Ref self(this);
    slot->BuildingInfo_Click(
        [self] {
            if (self) self->RefreshPopup();
        },
        [self] {
            if (self) self->HideAction_Cancel();
        });
}

void InformationTabBtn::OnCreate() {
    // The key follows the tab's place, so child 0 gets InformationPopup_Tab_0. Moving a tab
    // changes its text.
    LangKey = Format("InformationPopup_Tab_{0}", ChildNum());
    TabButton::OnCreate();
}

void InformationTabBtn::ActiveButton(bool active) {
    TabButton::ActiveButton(active);
    // The text's colour follows the selection in addition to what the base class switches.
    TextColorChange(active);
}
