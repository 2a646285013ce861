/*
 * Keeps the tabs of a group in step through one static event that every tab shares. A click sends
 * out the tab's group and number, and each enabled tab of that group, the clicked one included,
 * compares the number with its own place to choose its look.
 */
#include "ui/widgets/TabButton.h"

#include "engine/base/Immortal.h"
#include "engine/layout/Schema.h"
#include "engine/render/Drawable.h"
#include "foundation/Util.h"
#include "ui/localisation/LangPackUI.h"
#include "ui/sound/SoundController.h"

REGISTER_COMPONENT(TabButton, Component);

void TabButton::Describe(Schema<TabButton>& schema) {
    schema.Field("SelectImage", &TabButton::SelectImage);
    schema.Field("DeselectImage", &TabButton::DeselectImage);
    schema.Field("mlangPackUI", &TabButton::mlangPackUI);
    schema.Field("LangKey", &TabButton::LangKey);
    schema.Field("IsinitSetting", &TabButton::IsinitSetting);
    schema.Handler("OnClick", &TabButton::OnClick);
}

Event<TabType, int>& TabButton::OnClickTab() {
    return Immortal<Event<TabType, int>>();
}

void TabButton::OnCreate() {
    if (!mlangPackUI) return;
    if (LangKey.empty()) {
        mlangPackUI->isOnlyFontChange = true;
    } else {
        mlangPackUI->key = LangKey;
    }
}

void TabButton::Start() {
    if (IsinitSetting) TabinitClick(0);
}

void TabButton::OnEnable() {
    // Listening lasts only while the tab is enabled, so a disabled tab misses clicks and keeps the
    // look it had.
    OnClickTab().Add(this, &TabButton::TabButton_OnClickTab);
    AddEnable();
}

void TabButton::OnDisable() {
    OnClickTab().Remove(this);
    AddDisAble();
}

void TabButton::OnClick() {
    SoundController::Instance().EffectMainBTN();
    ClickEvent();
}

void TabButton::TabButton_OnClickTab(TabType type, int num) {
    if (type == tabType) TabinitClick(num);
}

void TabButton::ActiveButton(bool active) {
    // With just one image set, neither changes, so the tab can't end up showing nothing.
    if (!SelectImage || !DeselectImage) return;
    SelectImage->SetActive(active);
    DeselectImage->SetActive(!active);
}

void TabButton::TextColorChange(bool active, std::optional<Color> customcolor) {
    if (!mlangPackUI) return;
    // The custom colour replaces only the active one; an inactive label gets the shared colour.
    SetColor(mlangPackUI->GetNode().GetDrawable(),
             active ? customcolor.value_or(Util::ActiveLabelColor) : Util::DeActiveLabelColor);
}
