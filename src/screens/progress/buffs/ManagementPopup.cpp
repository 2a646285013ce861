/*
 * Switches between two pages by listening to the click event that tab buttons of every group
 * share, and opens on page 0.
 */
#include "screens/progress/buffs/ManagementPopup.h"

#include "engine/base/Format.h"
#include "engine/layout/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "foundation/util/Widgets.h"

REGISTER_COMPONENT(ManagementTabBtn, TabButton);
REGISTER_COMPONENT(ManagementPopup, PopupUI);

void ManagementPopup::Describe(Schema<ManagementPopup>& schema) {
    schema.Field("mCharacter", &ManagementPopup::mCharacter);
    schema.Field("mEventObj", &ManagementPopup::mEventObj);
    schema.Field("mMarketingObj", &ManagementPopup::mMarketingObj);
}

void ManagementPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    Util::SetSkeletonDepth(mCharacter, LowDepth - 1);
    ActiveObj(0);
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}

void ManagementPopup::ActiveObj(int page) {
    SetActive(mEventObj, page == 0);
    SetActive(mMarketingObj, page != 0);
}

void ManagementPopup::OnEnable() {
    TabButton::OnClickTab().Add(this, [this](TabType group, int index) {
        // The campaign tabs raise this same event with their own group. Without the test, choosing
        // campaign 0 would flip the popup back to the event page.
        if (group == TabType::ManageMent) ActiveObj(index);
    });
}

void ManagementPopup::OnDisable() {
    TabButton::OnClickTab().Remove(this);
}

void ManagementTabBtn::OnCreate() {
    // Child 1 gets the key Management_Des_1, which MarketingLayer also uses to name a campaign of
    // unknown kind.
    LangKey = Format("Management_Des_{0}", ChildNum());
    TabButton::OnCreate();
}

void ManagementTabBtn::ActiveButton(bool active) {
    TabButton::ActiveButton(active);
    TextColorChange(active);
}
