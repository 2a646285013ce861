/*
 * Makes a tab button switch the language and tints it by its state.
 */
#include "ui/widgets/LangTabBtn.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "foundation/Util.h"
#include "ui/localisation/LangPack.h"

REGISTER_COMPONENT(LangTabBtn, TabButton);

void LangTabBtn::Describe(Schema<LangTabBtn>& schema) {
    schema.Field("mUIlabel", &LangTabBtn::mUIlabel);
}

void LangTabBtn::OnCreate() {
    // Read once here, so init() must come later; until then the code is -1.
    langcode = static_cast<int>(LangPack::langCode());
    // A language goes by its own name, whichever one is chosen.
    if (!LangKey.empty()) SetText(mUIlabel, LangKey);
}

void LangTabBtn::OnClick() {
    // Changed before the base class handles the click, so that already runs under the new
    // language.
    LangPack::ChangeLangType(static_cast<LangType>(ChildNum()));
    TabButton::OnClick();
}

void LangTabBtn::ActiveButton(bool active) {
    if (SelectImage) SetColor(SelectImage->GetDrawable(), active ? Util::OrangeColor : Util::GrayColor);
    TextColorChange(active, Util::WhiteColor);
}
