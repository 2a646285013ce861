/*
 * Sells timed campaigns for gold. Choosing a tab sets the type, its table row and the price, and
 * ActiveMarketIng then decides between the offer, the lock and the countdown. A purchase takes the
 * gold, starts the buff in VLUser and redraws the page. Each redraw also sends out the running
 * campaign, by which the tabs move their mark.
 */
#include "screens/progress/buffs/MarketingLayer.h"

#include "engine/base/Logging.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "foundation/Util.h"
#include "player/VLUser.h"
#include "player/Wealth.h"
#include "screens/street/hud/GameUI.h"
#include "ui/localisation/LangPack.h"
#include "ui/sound/SoundController.h"
#include "ui/widgets/AlignTools.h"
#include "ui/widgets/TabButton.h"
#include "world/buildings/BuildingManager.h"

namespace {

// MarketingTime is in hours, so 0.5 gives 1800 seconds.
float SecondsOf(const MarketingData& campaign) {
    return campaign.MarketingTime * 60 * 60;
}

void ShowCost(Label* label, int64_t cost) {
    if (!label) return;
    label->SetText(Util::NumberSymbol(cost, true));
    Realign(label->GetNode().GetAbove<AlignTools>());
}

}  // namespace

REGISTER_COMPONENT(MarketingLayer, BoostPage);

void MarketingLayer::Describe(Schema<MarketingLayer>& schema) {
    schema.Field("LockObj", &MarketingLayer::LockObj);
    schema.Field("BuyObj", &MarketingLayer::BuyObj);
    schema.Field("mMarketingTime", &MarketingLayer::mMarketingTime);
    schema.Field("mActiveDes", &MarketingLayer::mActiveDes);
    schema.Field("mCostLabel", &MarketingLayer::mCostLabel);
    schema.Field("mLockCostLabel", &MarketingLayer::mLockCostLabel);
    schema.Handler("Click_Markteting", &MarketingLayer::Click_Markteting);
}

void MarketingLayer::OnEnable() {
    BoostPage::OnEnable();
    TabButton::OnClickTab().Add(this, &MarketingLayer::OnTab);
}

void MarketingLayer::OnDisable() {
    TabButton::OnClickTab().Remove(this);
}

void MarketingLayer::OnTab(TabType group, int index) {
    // The tab's index is taken as the campaign type, so the tabs must stand in the order of the
    // enum.
    if (group == TabType::Marketing) SetType(static_cast<MarketingType>(index));
}

bool MarketingLayer::IsActive() const {
    return VLUser::Instance().isMarketingBuff();
}

void MarketingLayer::SetType(MarketingType type) {
    m_Type = type;
    SelectMarketing(type);
}

void MarketingLayer::SelectMarketing(MarketingType type) {
    m_selectData = MarketingTable::GetDataWitType(type);
    if (!mMarketingTime || !m_selectData) return;
    const float hours = m_selectData->MarketingTime;
    // The shortest unit is kept for Adballon: 0.5 hours is shown as 30 minutes, while other types
    // are shown in hours.
    mMarketingTime->SetText(type == MarketingType::Adballon ? Format("{0} min", hours * 60) : Format("{0} h", hours));
    // An income of 200 a minute and a multiple of 30 give a price of 6000. The same mCost is shown
    // and later charged, so a change of income in between does not alter what the player pays.
    mCost = BuildingManager::Instance().GetAllDefaultGoldPerMin() * m_selectData->CostMultiple;
    ShowCost(mCostLabel, mCost);
    ShowCost(mLockCostLabel, mCost);
}

void MarketingLayer::ActiveMarketIng() {
    // The page can be drawn before a tab was chosen. This gives it a row and a price that match
    // the initial m_Type.
    if (!m_selectData) SelectMarketing(MarketingType::Adballon);
    // Without income the price is 0 and a campaign would cost nothing, so the page is locked then,
    // as it is while a campaign runs.
    const bool hasIncome = mCost > 0;
    const bool onOffer = hasIncome && !IsActive();
    ShowLook(!onOffer);
    SetActive(LockObj, !onOffer);
    SetActive(BuyObj, onOffer);
    if (hasIncome && IsActive()) {
        ShowRunningCampaign();
    } else {
        ShowNoCountdown();
    }
    OnActiveMarketing(VLUser::Instance().isActiveMarketIngName());
}

void MarketingLayer::ShowRunningCampaign() {
    const VLUser& user = VLUser::Instance();
    const DateTime end = user.MarketIngBuffTime();
    // A campaign that came with a backup is of unknown kind and length.
    const MarketingData* row = MarketingTable::GetDataWitType(user.isActiveMarketIngName());
    const std::string name = row ? row->name() : LangPack::Get("Management_Des_1");
    SetText(mActiveDes, LangPack::Get("Management_Marketing_Des_3", name));
    // A known campaign passes its full length from the table. For an unknown one the time still
    // left takes its place.
    ShowCountdown(end, row ? SecondsOf(*row) : static_cast<float>((end - WallClock::Now()).TotalSeconds()));
}

void MarketingLayer::Click_Markteting() {
    if (!m_selectData) return;
    // The gold must be taken before the buff starts. When UseGold refuses, no campaign begins and
    // the player is sent to the popup for lacking gold.
    if (!Wealth::Instance().UseGold(mCost)) {
        LogInfo("Too little gold for a campaign");
        return GameUI::Instance()->POP_GoldLack();
    }
    SoundController::Instance().Effect_MarketingClickSound();
    VLUser::Instance().SetMarketingBuffTime(SecondsOf(*m_selectData), m_Type);
    // The redraw reads the buff, so it has to follow SetMarketingBuffTime to show the lock and the
    // countdown.
    ActiveMarketIng();
}
