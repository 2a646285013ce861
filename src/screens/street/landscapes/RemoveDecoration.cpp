/*
 * Offers a landscape for sale: shows its gold value and ticket chance, then sells it on
 * confirmation. SetPopupInfo stores the landscape and its gold value, and Click_SellLandScape
 * relies on both, so the popup must be filled before its button can do anything. The ticket is
 * settled only at the sale, by what SellLandScape returns.
 */
#include "screens/street/landscapes/RemoveDecoration.h"

#include "engine/base/Format.h"
#include "engine/base/Logging.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Util.h"
#include "foundation/util/Widgets.h"
#include "screens/progress/rewards/RewardPopupData.h"
#include "screens/street/hud/GameUI.h"
#include "world/landscapes/LandScapeManager.h"

REGISTER_COMPONENT(RemoveDecoration, PopupUI);

void RemoveDecoration::Describe(Schema<RemoveDecoration>& schema) {
    schema.Field("GoldValue", &RemoveDecoration::GoldValue);
    schema.Field("TickekValue", &RemoveDecoration::TickekValue);
    schema.Field("mLandImg", &RemoveDecoration::mLandImg);
    schema.Handler("Click_SellLandScape", &RemoveDecoration::Click_SellLandScape);
}

void RemoveDecoration::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    if (const auto own = DataAs<RemoveDecorationPopupData>(data); own && own->mLand) {
        mLand = own->mLand;
        gold = LandScapeManager::GetSellGoldLandScape(mLand);
        SetText(GoldValue, Util::NumberSymbol(gold));
        // The rate is a fraction, so 0.25 is shown as 25%.
        SetText(TickekValue, Format("{0}%", LandScapeManager::GetSellTicketRatesLandScape(mLand) * 100));
        Util::SetUISpriteFileName(mLandImg, mLand->Data()->PictureName(), true);
    }
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}

void RemoveDecoration::Click_SellLandScape() {
    LogInfo("Sell Landscape");
    // Without a landscape the click changes nothing and the popup stays open.
    if (!mLand) return;
    const int tickets = LandScapeManager::Instance().SellLandScape(mLand);
    std::vector<RewardResult> granted;
    // Rewards of zero are left out, so a sale that yields no ticket lists gold alone.
    if (gold > 0) granted.push_back({RewardType::Gold, 0, gold});
    if (tickets > 0) granted.push_back({RewardType::RareGachaTicket, 0, tickets});
    GameUI::Instance()->POP_RewardPOPUP(std::make_shared<RewardPopupData>(std::move(granted)), nullptr, true);
    HideAction_OK();
}
