/*
 * Forwards text, colour and sprite name straight to two widgets. It keeps no copy, so the widgets
 * themselves hold what was last set.
 */
#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

// A label and a sprite that are filled together.
class ImageTextBoxUI final : public Component {
public:
    static void Describe(Schema<ImageTextBoxUI>& schema);

    void setString(std::string_view text) { SetText(m_label, text); }
    void setTextColor(Color color) { SetColor(m_label, color); }
    void setSpriteName(std::string_view name) { SetSprite(m_sprite, name); }

private:
    Ref<Label> m_label;
    Ref<Sprite> m_sprite;
};
