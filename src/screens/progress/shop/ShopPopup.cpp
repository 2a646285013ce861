/*
 * Opens the shop on the requested tab and keeps the visible page in step with the tabs.
 * SetPopupInfo announces the tab through the static OnTabSetting event, to which the tab buttons
 * listen, and shows the page of the same index. Later clicks come back through
 * TabButton::OnClickTab, which the popup follows while it is enabled.
 */
#include "screens/progress/shop/ShopPopup.h"

#include "engine/base/Format.h"
#include "engine/layout/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "screens/street/hud/GameUI.h"
#include "ui/sound/SoundController.h"
#include "ui/sound/SoundManager.h"

namespace {

// Both are subtracted from LowDepth: at 10 the backdrop sorts at 6 and the guide at 9.
constexpr int kBackdropBelow = 4;
constexpr int kGuideBelow = 1;

}  // namespace

REGISTER_COMPONENT(ShopTabBtn, TabButton);

void ShopTabBtn::OnCreate() {
    // Siblings count from 0 and the text keys from 1, so the first tab takes ShopPopup_Tab_1.
    LangKey = Format("ShopPopup_Tab_{0}", ChildNum() + 1);
    TabButton::OnCreate();
}

void ShopTabBtn::ActiveButton(bool active) {
    TabButton::ActiveButton(active);
    TextColorChange(active);
}

void ShopTabBtn::AddEnable() {
    ShopPopup::OnTabSetting.Add(this, [this](int index) { InitNumSetting(index); });
    GameUI::OnShopTab.Add(this, [this](int index) {
        // The event reaches each listening tab, and the one at that index acts as if clicked.
        if (index == ChildNum()) ClickEvent();
    });
}

void ShopTabBtn::AddDisAble() {
    // The events are static and their handlers capture this tab, so each Add needs its Remove.
    ShopPopup::OnTabSetting.Remove(this);
    GameUI::OnShopTab.Remove(this);
}

REGISTER_COMPONENT(ShopPopup, PopupUI);

void ShopPopup::Describe(Schema<ShopPopup>& schema) {
    schema.Field("mScrollveiw", &ShopPopup::mScrollveiw);
    schema.Field("mBackSprite", &ShopPopup::mBackSprite);
    schema.Field("mSkeletonObj", &ShopPopup::mSkeletonObj);
    schema.Field("mLayers", &ShopPopup::mLayers);
}

void ShopPopup::OnEnable() {
    TabButton::OnClickTab().Add(this, &ShopPopup::TabButton_OnClickTab);
}

void ShopPopup::OnDisable() {
    TabButton::OnClickTab().Remove(this);
}

void ShopPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    const auto request = DataAs<ShopPopupData>(data);
    // Without ShopPopupData the shop opens on the packages.
    const int tab = request ? request->ShopTabIndex : ShopTab::Packages;
    const SortingLayer layer = popupPanel.front()->GetSortingLayer();
    SetSorting(mBackSprite, layer, LowDepth - kBackdropBelow);
    SetSorting(mSkeletonObj, layer, LowDepth - kGuideBelow);
    OnTabSetting(tab);
    ActiveLayer(tab);
    PlayOpeningSounds();
    onDestoryCallback = [] {
        // Runs when the popup is destroyed, when the HUD may already be gone.
        if (GameUI::HasInstance()) GameUI::Instance()->IsOpenShop = false;
    };
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}

void ShopPopup::PlayOpeningSounds() {
    SoundController::Instance().Effect_ShopPopup();
    // A second sound that is still waiting is not queued again.
    if (IsInvoking(&ShopPopup::InvokeSountEffect_2nd)) return;
    Invoke(&ShopPopup::InvokeSountEffect_2nd, SoundManager::instance().GetSoundLength(SoundType::effect, "popup_shop"));
}

void ShopPopup::InvokeSountEffect_2nd() {
    SoundController::Instance().Effect_OfflineReward();
}

void ShopPopup::ActiveLayer(int index) {
    // An index that matches no page hides them all.
    for (int i = 0; i < std::ssize(mLayers); ++i) SetActive(mLayers[i], i == index);
}

void ShopPopup::TabButton_OnClickTab(TabType type, int num) {
    if (type == TabType::Shop) ActiveLayer(num);
    if (mScrollveiw) mScrollveiw->ResetPosition();
}
