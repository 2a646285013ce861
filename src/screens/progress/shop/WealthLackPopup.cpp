/*
 * Words its message by the currency that the popup data names, and keeps that type to choose the
 * shop tab when the button is clicked.
 */
#include "screens/progress/shop/WealthLackPopup.h"

#include "engine/base/Logging.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "screens/progress/shop/ShopPopup.h"
#include "screens/street/hud/GameUI.h"
#include "ui/localisation/LangPack.h"

REGISTER_COMPONENT(WealthLackPopup, PopupUI);

void WealthLackPopup::Describe(Schema<WealthLackPopup>& schema) {
    schema.Field("mLangLabel", &WealthLackPopup::mLangLabel);
    schema.Handler("Click_ShopBtn", &WealthLackPopup::Click_ShopBtn);
}

void WealthLackPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    // Without such data the label and Type stay as they were.
    if (const auto lack = DataAs<WealthLackPopupData>(data)) {
        Type = lack->Type;
        SetText(mLangLabel, LangPack::Get(Format("WealthLackPopup_{0}", NameOf(Type))));
    }
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}

void WealthLackPopup::Click_ShopBtn() {
    LogInfo("Shop POPUP Move");
    OnClickOK();
    // A lack of gold opens no shop. Dia leads to the diamonds, Both to the others.
    if (Type != WealthLackType::Gold)
        GameUI::Instance()->POP_ShopPop(Type == WealthLackType::Dia ? ShopTab::Diamonds : ShopTab::Others);
}
