/*
 * Keeps a flag and shows one of two sprites for it, with the sprites changing only in setStatus.
 */
#include "ui/toggles/ToggleSwitch.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(ToggleSwitch, Component);

void ToggleSwitch::Describe(Schema<ToggleSwitch>& schema) {
    schema.Field("m_onSprite", &ToggleSwitch::m_onSprite);
    schema.Field("m_offSprite", &ToggleSwitch::m_offSprite);
    schema.Handler("onClick", &ToggleSwitch::onClick);
}

void ToggleSwitch::setStatus(bool on) {
    isOn = on;
    SetActive(m_onSprite, on);
    SetActive(m_offSprite, !on);
}

void ToggleSwitch::onClick() {
    // Flipped before the callback; to refuse, the callback passes the old value to setStatus.
    isOn = !isOn;
    if (onClickCallback) onClickCallback(isOn);
}
