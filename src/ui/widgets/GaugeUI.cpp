/*
 * Exposes one gauge's sprite to other code, and drives another's fill from a tween's progress.
 */
#include "ui/widgets/GaugeUI.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tween.h"

REGISTER_COMPONENT(GaugeUI, Component);
REGISTER_COMPONENT(GaugeUpgrade, Component);

void GaugeUI::Describe(Schema<GaugeUI>& schema) {
    schema.Field("Fill", &GaugeUI::Fill);
}

void GaugeUpgrade::Describe(Schema<GaugeUpgrade>& schema) {
    schema.Field("MoveCircle", &GaugeUpgrade::MoveCircle);
    schema.Field("FillSprite", &GaugeUpgrade::FillSprite);
}

void GaugeUpgrade::LateUpdate() {
    // The fill is copied afresh on each call; if either reference is absent, it stays as it was.
    if (MoveCircle && FillSprite) FillSprite->SetFill(MoveCircle->Progress());
}
