/*
 * Shows what the next street costs and requires, and buys it on a click. SetPopupInfo keeps the
 * street and has ShowOffer pick the currency and the price, which Pay later charges.
 * Click_BuyStreet first lets StreetManager judge whether the move is possible, then pays, and only
 * a successful payment leads on to BuyStreetData and the scene load.
 */
#include "screens/street/map/BuyStreetPopup.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Util.h"
#include "foundation/util/Widgets.h"
#include "player/Wealth.h"
#include "player/tutorial/TutorialManager.h"
#include "scene/GameLayer.h"
#include "screens/street/hud/GameUI.h"
#include "ui/alerts/AlertManager.h"
#include "ui/alerts/CommonIndicatorManager.h"
#include "ui/localisation/LangPack.h"
#include "ui/sound/SoundController.h"
#include "world/buildings/BuildingManager.h"
#include "world/streets/StreetManager.h"

REGISTER_COMPONENT(BuyStreetPopup, PopupUI);

namespace {

constexpr std::string_view conditionformat = "BuyStreetPopup_Condition";

// The popup stays open after a refusal, so the player can try again.
void Refuse(AlertManager::WaringType reason) {
    SoundController::Instance().EffectFailBTN();
    AlertManager::Instance()->ShowWarningText(reason);
}

}  // namespace

void BuyStreetPopup::Describe(Schema<BuyStreetPopup>& schema) {
    schema.Field("mStreetName", &BuyStreetPopup::mStreetName);
    schema.Field("mStreetImg", &BuyStreetPopup::mStreetImg);
    schema.Field("mConditionValue", &BuyStreetPopup::mConditionValue);
    schema.Field("mBuyType", &BuyStreetPopup::mBuyType);
    schema.Field("mValue", &BuyStreetPopup::mValue);
    schema.Handler("Click_BuyStreet", &BuyStreetPopup::Click_BuyStreet);
}

void BuyStreetPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    if (const auto own = DataAs<BuyStreetPopupData>(data)) mStreetData = own->mStreetData;
    if (mStreetData) ShowOffer(*mStreetData);
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}

void BuyStreetPopup::ShowOffer(const StreetData& street) {
    SetText(mStreetName, street.name());
    SetSprite(mStreetImg, street.IconName);
    // The required number of buildings comes from the street being played, not from the one on
    // offer.
    const int needed = StreetManager::Instance().SelectStreet()->Data()->NextBuildingCondition;
    const size_t built = BuildingManager::Instance().CompleteBuildings().size();
    SetText(mConditionValue, LangPack::Get(conditionformat, needed, built));

    // The higher of the two prices decides the currency and is the whole cost. With 5000 gold and
    // 0 diamonds the price is 5000 gold; equal prices count as diamonds.
    IsGold = street.GoldPrice() > street.DiaPrice();
    mCost = std::max(street.GoldPrice(), street.DiaPrice());
    Util::SetUISpriteFileName(mBuyType, IsGold ? Util::ActiveGoldIconName : Util::ActiveDiaIconName, true);
    SetText(mValue, Util::NumberSymbol(mCost, true));
    TutorialManager::AimNextStep(nullptr, this, &BuyStreetPopup::Click_BuyStreet);
}

void BuyStreetPopup::Click_BuyStreet() {
    if (!mStreetData) return;
    switch (StreetManager::Instance().CheckIsAvailableNextStreet()) {
        case NextStreetReturn::NeedGold: GameUI::Instance()->POP_GoldLack(); break;
        case NextStreetReturn::NeedDia:
            GameUI::Instance()->POP_DiaLack();
            SoundController::Instance().EffectFailBTN();
            break;
        case NextStreetReturn::NeedSlot: Refuse(AlertManager::WaringType::BuildingSlot_W); break;
        case NextStreetReturn::BothFali: Refuse(AlertManager::WaringType::BothFail); break;
        case NextStreetReturn::Success:
            // Pay can still refuse after the check has passed, and then the player stays on the
            // current street.
            if (Pay()) BuyStreetData();
            break;
        case NextStreetReturn::None: break;
    }
}

bool BuyStreetPopup::Pay() const {
    // UseDiamond gets its amount through ClampToInt because mCost is 64 bits wide.
    return IsGold ? Wealth::Instance().UseGold(mCost) : Wealth::Instance().UseDiamond(ClampToInt(mCost));
}

void BuyStreetPopup::BuyStreetData() {
    // The indicator goes up before the move. On success it is left showing while the scene loads;
    // on failure it must be taken down here, or it would stay over the error text.
    CommonIndicatorManager::Show();
    if (StreetManager::Instance().NextStreetMove()) return GameLayer::Instance()->SceneLoad();
    CommonIndicatorManager::Hide();
    AlertManager::Instance()->ShowErrorWarningText("ERROR = 400");
}
