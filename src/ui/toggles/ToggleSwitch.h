#pragma once

#include "engine/scene/Node.h"

class Sprite;

// An on and off switch of two sprites. A click only asks: its callback answers with `setStatus`.
class ToggleSwitch final : public Component {
public:
    static void Describe(Schema<ToggleSwitch>& schema);

    bool IsOn() const { return isOn; }
    void setStatus(bool on);
    void onClick();

    std::function<void(bool)> onClickCallback;

private:
    Ref<Sprite> m_onSprite;
    Ref<Sprite> m_offSprite;
    bool isOn = false;
};
