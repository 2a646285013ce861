/*
 * Shows the balances and the gold income, and lets gold and diamonds count towards a new balance
 * instead of jumping. A wealth event only marks a count as running through `Follow`; `Update` then
 * calls `Step` each frame until the balance is reached. `SetUp` seeds both counts with the current
 * balances, so that a later run starts from the number on show.
 */
#include "screens/progress/WealthUI.h"

#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "foundation/Util.h"
#include "player/Wealth.h"
#include "scene/GameLayer.h"
#include "screens/progress/shop/ShopPopup.h"
#include "screens/street/hud/GameUI.h"
#include "ui/sound/SoundController.h"

namespace {

// The share of its way that a count covers in a second.
constexpr double kCountSpeed = 0.75;

}  // namespace

REGISTER_COMPONENT(WealthUI, Component);

void WealthUI::Describe(Schema<WealthUI>& schema) {
    schema.Field("mGoldLabel", &WealthUI::mGoldLabel);
    schema.Field("mDiaLabel", &WealthUI::mDiaLabel);
    schema.Field("mGoldPermin", &WealthUI::mGoldPermin);
    schema.Field("mTicket", &WealthUI::mTicket);
    schema.Field("GoldPerMinWG", &WealthUI::GoldPerMinWG);
    schema.Field("InitNeedUI", &WealthUI::InitNeedUI);
    schema.Handler("onClickGoldPlus", &WealthUI::onClickGoldPlus);
    schema.Handler("onClickDiamondPlus", &WealthUI::onClickDiamondPlus);
    schema.Handler("onClickGoldPerMinBox", &WealthUI::onClickGoldPerMinBox);
    schema.Handler("onClickGoldPerMinBoxClose", &WealthUI::onClickGoldPerMinBoxClose);
    schema.Handler("OnChangeLang", &WealthUI::CaculatePerSec);
}

void WealthUI::Count::Follow(int64_t balance) {
    // An unchanged balance starts nothing. A count already running is not stopped here, as `Step`
    // notices a gap of 0 and ends it.
    if (balance != start) running = true;
}

int64_t WealthUI::Count::Step(int64_t balance) {
    // The gap is measured anew each frame against the live balance, so a change in mid-run only
    // alters the goal and the speed.
    const auto gap = static_cast<double>(balance - start);
    // From 100 to 200 a frame of 0.1 s adds 100 * 0.75 * 0.1 = 7.5, and the whole way takes about
    // 1.33 s.
    counted += gap * kCountSpeed * Time::Delta();
    // The test depends on the direction: with a gap of -40 a count of -42 has arrived. The exact
    // balance is then returned, so an overshoot is not shown.
    const bool arrived = gap > 0 ? counted >= gap : gap == 0 || counted <= gap;
    if (!arrived) return ToInt64(static_cast<double>(start) + counted);
    *this = {balance};
    return balance;
}

void WealthUI::SetUp() {
    mGold = {Wealth::Instance().Gold()};
    mDiamonds = {Wealth::Instance().Diamond()};
    UpdateTotalGold();
    UpdateTotalDiamond();
    UpdateTicket();
    CaculatePerSec();
    ActiveGoldPerMin(false);
}

void WealthUI::OnEnable() {
    // The counts are seeded before the events below can start them.
    if (InitNeedUI) SetUp();
    Wealth& wealth = Wealth::Instance();
    // Only widgets that the layout supplies are followed.
    if (mGoldLabel) {
        wealth.ChangeGold.Add(this, &WealthUI::ChangeGoldDisplay);
        GameLayer::OnGoldPermin().Add(this, &WealthUI::CaculatePerSec);
    }
    if (mDiaLabel) wealth.ChangeDiamond.Add(this, &WealthUI::ChangeDiamondDisplay);
    if (mTicket) wealth.ChangeTicket.Add(this, &WealthUI::ChangeTicketDisplay);
}

// Drops every subscription that `OnEnable` can make. Changes missed while hidden are caught up by
// `SetUp` if `InitNeedUI` is set.
void WealthUI::OnDisable() {
    Wealth& wealth = Wealth::Instance();
    wealth.ChangeGold.Remove(this);
    wealth.ChangeDiamond.Remove(this);
    wealth.ChangeTicket.Remove(this);
    GameLayer::OnGoldPermin().Remove(this);
}

void WealthUI::Update() {
    // Gold is written with the symbol flag set, diamonds without it, as in the `UpdateTotal`
    // methods.
    if (mGold.running) ChangeSymbol(mGoldLabel, mGold.Step(Wealth::Instance().Gold()), true);
    if (mDiamonds.running) ChangeSymbol(mDiaLabel, mDiamonds.Step(Wealth::Instance().Diamond()), false);
}

void WealthUI::ChangeSymbol(Label* label, int64_t number, bool symbol) {
    SetText(label, Util::NumberSymbol(number, symbol));
}

void WealthUI::UpdateTotalGold() {
    ChangeSymbol(mGoldLabel, Wealth::Instance().Gold(), true);
}

void WealthUI::UpdateTotalDiamond() {
    ChangeSymbol(mDiaLabel, Wealth::Instance().Diamond(), false);
}

void WealthUI::UpdateTicket() {
    ChangeSymbol(mTicket, Wealth::Instance().VipGachaTicket(), false);
}

void WealthUI::ChangeGoldDisplay() {
    mGold.Follow(Wealth::Instance().Gold());
}

void WealthUI::ChangeDiamondDisplay() {
    mDiamonds.Follow(Wealth::Instance().Diamond());
}

void WealthUI::CaculatePerSec() {
    // The bar can also be used where there is no game layer, and the income then reads 0.
    const int64_t income = GameLayer::HasInstance() ? GameLayer::Instance()->Pricepermin : 0;
    SetText(mGoldPermin, Format("{0} / min", Util::NumberSymbol(income)));
}

void WealthUI::ActiveGoldPerMin(bool active) {
    // Refreshed just before the box opens; closing it needs no new number.
    if (active) CaculatePerSec();
    SetActive(GoldPerMinWG, active);
}

void WealthUI::onClickGoldPlus() {
    SoundController::Instance().EffectMainBTN();
    GameUI::Instance()->POP_ShopPop(ShopTab::Others);
}

void WealthUI::onClickDiamondPlus() {
    SoundController::Instance().EffectMainBTN();
    GameUI::Instance()->POP_ShopPop(ShopTab::Diamonds);
}

void WealthUI::onClickGoldPerMinBox() {
    SoundController::Instance().EffectMainBTN();
    ActiveGoldPerMin(true);
}

void WealthUI::onClickGoldPerMinBoxClose() {
    SoundController::Instance().EffectMainBTN();
    ActiveGoldPerMin(false);
}
