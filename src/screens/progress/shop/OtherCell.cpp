/*
 * Draws an offer that is either a reward for watching an ad or the auto touch bought with
 * diamonds, and carries out the purchase. CheckAutoTouch picks between the two and so decides
 * which button, icon and texts show. Once the auto touch can no longer be bought, AutoTouchSetting
 * swaps the stored offer for its upgrade, and later redraws and taps work on that one. Ad
 * purchases finish in a callback, diamond purchases within the tap.
 */
#include "screens/progress/shop/OtherCell.h"

#include "engine/input/Collider.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Util.h"
#include "foundation/util/Widgets.h"
#include "player/VLUser.h"
#include "player/rewards/RewardPoolTable.h"
#include "player/shop/ShopStorageManager.h"
#include "player/shop/ShopTable.h"
#include "scene/GameLayer.h"
#include "screens/CountedAd.h"
#include "screens/PayDiamonds.h"
#include "screens/progress/GreyOut.h"
#include "screens/progress/rewards/RewardCell.h"
#include "screens/progress/rewards/RewardPopup.h"
#include "screens/progress/rewards/RewardPopupData.h"
#include "screens/street/hud/GameUI.h"
#include "ui/localisation/LangPack.h"
#include "ui/sound/SoundController.h"

namespace {

void MakeUntouchable(const Sprite* button) {
    if (button) Component::SetEnabled(button->GetNode().Get<Collider>(), false);
}

}  // namespace

REGISTER_COMPONENT(OtherCell, ShopCell);

void OtherCell::Describe(Schema<OtherCell>& schema) {
    schema.Field("mTitle", &OtherCell::mTitle);
    schema.Field("mPurchaseLimit", &OtherCell::mPurchaseLimit);
    schema.Field("mCellimg", &OtherCell::mCellimg);
    schema.Field("mRewardValue", &OtherCell::mRewardValue);
    schema.Field("mFrame", &OtherCell::mFrame);
    schema.Field("upgradeEffect", &OtherCell::upgradeEffect);
    schema.Field("mBuyBtnImg", &OtherCell::mBuyBtnImg);
    schema.Field("mWealth", &OtherCell::mWealth);
    schema.Field("mWealthvalue", &OtherCell::mWealthvalue);
    schema.Field("mADBtn", &OtherCell::mADBtn);
    schema.Field("mADImg", &OtherCell::mADImg);
    schema.Field("mADLabel", &OtherCell::mADLabel);
    schema.Handler("Click_ADView", &OtherCell::Click_ADView);
    schema.Handler("Click_AutoTouchBuyBtn", &OtherCell::Click_AutoTouchBuyBtn);
}

void OtherCell::SetOtherCell(const ShopData* offer) {
    mShopdata = offer;
    AutoTouchSetting();
    Refresh();
}

bool OtherCell::CheckAutoTouch() const {
    // An Index other than 0 marks the auto touch and names its upgrade. The flag keeps the answer
    // true after the swap, even if the upgrade's own Index is 0.
    return IsAutoUpgrade || (mShopdata && mShopdata->Index != 0);
}

void OtherCell::AutoTouchSetting() {
    // An offer that is still valid stays in place. If the table has no such upgrade, the current
    // offer stays too and is drawn as no longer available.
    if (!CheckAutoTouch() || IsValid()) return;
    if (const ShopData* upgrade = ShopTable::GetData(mShopdata->Index)) {
        mShopdata = upgrade;
        IsAutoUpgrade = true;
    }
}

void OtherCell::Refresh() {
    if (!mShopdata) return;
    SetText(mTitle, mShopdata->name());
    PaintFrame(mFrame);
    LimitSetting();
    // The two buttons exclude each other, so exactly one of them is active after a redraw.
    SetActive(mADBtn, !CheckAutoTouch());
    SetActive(mBuyBtnImg, CheckAutoTouch());
    if (CheckAutoTouch()) {
        OtherIconSetting();
        BuyBtnSetting();
        if (!IsValid()) DeActiveBuyBtn();
    } else {
        OtherRewardSetting();
        if (!IsValid()) DeActiveADViewSetting();
    }
}

void OtherCell::LimitSetting() {
    // A limit of 1 shows no counter, while a limit of 3 does. An offer without a limit type shows
    // none, whatever its value.
    const bool counted = mShopdata->PurchaseLimitType != PurchaseLimitType::None && mShopdata->PurchaseLimitValue != 1;
    SetActive(mPurchaseLimit, counted);
    if (!counted) return;
    SetText(mPurchaseLimit, LimitText());
    SetActive(upgradeEffect, true);
}

void OtherCell::OtherRewardSetting() {
    const RewardPoolData* pool = mShopdata->RewardPoolData();
    if (!pool) return;
    // Only the first entry of the pool is shown, so an ad offer should carry a single reward.
    ShowRewardIcon(mCellimg, pool->Entry(0).RewardType, true);
    ShowRewardAmount(mRewardValue, pool->Entry(0));
}

void OtherCell::OtherIconSetting() {
    Util::SetUISpriteFileName(mCellimg, mShopdata->IconFileName, true);
    // IsAutoUpgrade must be settled before this runs, which is why SetOtherCell calls
    // AutoTouchSetting ahead of Refresh.
    SetText(mRewardValue, LangPack::Get(IsAutoUpgrade ? "AutoTouchCell_Upgrade" : "AutoTouchCell_PermanetTouch"));
}

void OtherCell::BuyBtnSetting() {
    const bool diamonds = mShopdata->PriceType == PriceType::Diamond;
    Util::SetUISpriteFileName(mWealth, diamonds ? Util::ActiveDiaIconName : Util::ActiveGoldIconName, true);
    SetText(mWealthvalue, std::to_string(mShopdata->Price));
}

void OtherCell::DeActiveADViewSetting() {
    GreyOut(mADBtn, mADLabel, mADImg, "icon_ad_off");
    // Turning off the collider stops taps on the greyed button. The click handlers check IsValid
    // as well.
    MakeUntouchable(mADBtn);
}

void OtherCell::DeActiveBuyBtn() {
    GreyOut(mBuyBtnImg, mWealthvalue, mWealth, Util::DeActiveDiaIconName);
    MakeUntouchable(mBuyBtnImg);
}

void OtherCell::Click_ADView() {
    if (!IsValid()) return;
    SoundController::Instance().EffectMainBTN();
    // The offer is captured by itself, because the cell may be gone when the ad ends. The purchase
    // is then still made and logged, and only the redraw is skipped.
    ShowCountedAd([self = Ref(this), offer = mShopdata] {
        Purchase(*offer);
        GameLayer::LogEvent_Purchase(offer);
        if (self) self->Refresh();
    });
}

void OtherCell::Click_AutoTouchBuyBtn() {
    if (!IsValid()) return;
    // Payment comes first: if it fails, nothing is recorded, granted or shown.
    if (!PayDiamonds(mShopdata->Price)) return;
    SoundController::Instance().EffectMainBTN();
    ShopStorageManager::Instance().Purchase(mShopdata);
    VLUser::Instance().PurChaseAutoTouch();
    // The swap to the upgrade depends on IsValid, so it has to come after the purchase is
    // recorded, and before Refresh draws the cell.
    if (VLUser::Instance().AutoTouchPurChase() == 0) AutoTouchSetting();
    // With all amounts at 0 the popup lists just the auto touch, as one entry with the value 1.
    RewardPopup::Present(RewardPopupData(0, 0, 0, true));
    Refresh();
    GameUI::Instance()->CheckGuestBuff();
    GameUI::Instance()->RefreshBuffBox();
    GameLayer::LogEvent_Purchase(mShopdata);
}
