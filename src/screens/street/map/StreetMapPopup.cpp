/*
 * Opens the street map and scrolls it from the start to the street being played. SetPopupInfo
 * sorts the layers, fills the cells, hands over to PopupUI and then starts the scroll as a routine
 * that runs over the following frames.
 */
#include "screens/street/map/StreetMapPopup.h"

#include "engine/base/Logging.h"
#include "engine/base/Time.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "screens/street/hud/GameUI.h"
#include "screens/street/map/StreetMapCell.h"
#include "world/streets/StreetManager.h"

REGISTER_COMPONENT(StreetMapPopup, PopupUI);

void StreetMapPopup::Describe(Schema<StreetMapPopup>& schema) {
    schema.Field("mSpriteRender", &StreetMapPopup::mSpriteRender);
    schema.Field("mScrollPanel", &StreetMapPopup::mScrollPanel);
    schema.Field("uIScrollView", &StreetMapPopup::uIScrollView);
    schema.Field("mGrid", &StreetMapPopup::mGrid);
    schema.Field("SlowSpeed", &StreetMapPopup::SlowSpeed);
    schema.Handler("Click_CalculatePopup", &StreetMapPopup::Click_CalculatePopup);
}

void StreetMapPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    // Needs at least one panel in popupPanel. The sprite goes one depth below the scroll panel.
    const SortingLayer layer = popupPanel.front()->GetSortingLayer();
    SetSorting(mScrollPanel, layer, LowDepth - 1);
    SetSorting(mSpriteRender, layer, LowDepth - 2);
    GetCells();
    PopupUI::SetPopupInfo(type, data, ok, cancel);
    LateShow();
}

void StreetMapPopup::GetCells() {
    if (!mGrid) return;
    for (StreetMapCell* cell : mGrid->GetNode().GetAllBelow<StreetMapCell>()) {
        cell->SettingObj();
        cell->mCallBack = [this] { HideAction_Cancel(); };
    }
}

void StreetMapPopup::LateShow() {
    const float goal = GetGridIndextoposition(StreetManager::Instance().SelectStreet()->Id());
    // The first street lies at 0, so no scroll is started for it.
    if (goal > 0 && uIScrollView) StartRoutine(ScrollTo(goal));
}

float StreetMapPopup::GetGridIndextoposition(int streetId) const {
    if (!mGrid) return 0;
    if (streetId == StreetManager::kLastStreet) return 1;
    // With 11 children, street 6 lies at 5 / 10 = 0.5. The last street is handled above so that it
    // always lands at the very end.
    return Ratio(static_cast<float>(streetId - 1), static_cast<float>(mGrid->GetNode().ChildCount() - 1));
}

Routine StreetMapPopup::ScrollTo(float goal) {
    LogInfo("Animation Do");
    co_await EndOfFrame{};
    for (float value = 0; value <= goal;) {
        // Each step is scaled by the goal, so near and far streets take equally long: at a
        // SlowSpeed of 0.5, about two seconds. The last step may pass the goal slightly.
        value += goal * Time::RealDelta() * SlowSpeed;
        uIScrollView->SetProgress(value);
        co_await NextFrame{};
    }
    LogInfo("Animation End");
}

void StreetMapPopup::Click_CalculatePopup() {
    GameUI::Instance()->POP_CalculatePopup();
}
