/*
 * Refreshes a node's label or sprite when the language changes. Localised decides when, and its
 * subclasses decide what to show in Localise. LangPackUI turns its key into a text there and
 * passes it to SetValue, which writes the label and the sprite, whichever the node has.
 */
#include "ui/localisation/LangPackUI.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/util/Encoding.h"
#include "foundation/util/Widgets.h"
#include "ui/localisation/LangPack.h"

REGISTER_COMPONENT(Localised, Component);
REGISTER_COMPONENT(LangPackUI, Localised);

void Localised::Describe(Schema<Localised>& schema) {
    schema.Handler("OnChangeLang", &Localised::OnChangeLang);
}

void Localised::Start() {
    mStarted = true;
    Localise();
}

void Localised::OnChangeLang() {
    // Being enabled before Start does nothing, as Start makes the first call itself.
    if (mStarted && IsRunning()) Localise();
}

void LangPackUI::Describe(Schema<LangPackUI>& schema) {
    schema.Field("key", &LangPackUI::key);
    schema.Field("isChangeAtlas", &LangPackUI::isChangeAtlas);
    schema.Field("isOnlyFontChange", &LangPackUI::isOnlyFontChange);
    schema.Field("isChangeUpper", &LangPackUI::isChangeUpper);
    schema.Field("IgnoreLangType", &LangPackUI::IgnoreLangType);
}

void LangPackUI::SetKey(std::string_view newKey) {
    key = newKey;
    Localise();
}

void LangPackUI::SetValue(std::string_view value) {
    if (value.empty()) return;
    SetText(GetNode().Get<Label>(), isChangeUpper ? Util::ToUpper(value) : value);
    Sprite* sprite = GetNode().Get<Sprite>();
    if (!sprite) return;
    if (isChangeAtlas) return Util::SetUITexture(sprite, Split(sprite->PictureName(), '/').back(), value);
    Util::SetUISpriteFileName(sprite, Trim(value), /*autoSize=*/true);
}

void LangPackUI::Localise() {
    Label* label = GetNode().Get<Label>();
    if (isOnlyFontChange) {
        if (label && isChangeUpper) label->SetText(Util::ToUpper(label->Text()));
        return;
    }
    // Has to happen before the label is overwritten or blanked. Otherwise the next language change
    // would look up the translated text instead of the key.
    if (key.empty() && label) key = label->Text();
    // A space, because SetValue ignores an empty text and would leave the old one on the label.
    if (LangPack::langType() == IgnoreLangType) return SetValue(" ");
    SetValue(LangPack::Get(key));
}

void SetKey(LangPackUI* text, std::string_view key) {
    if (text) text->SetKey(key);
}
