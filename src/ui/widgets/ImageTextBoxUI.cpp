/*
 * Binds the label and the sprite to their layout fields; the setters are inline.
 */
#include "ui/widgets/ImageTextBoxUI.h"

#include "engine/layout/Schema.h"

REGISTER_COMPONENT(ImageTextBoxUI, Component);

void ImageTextBoxUI::Describe(Schema<ImageTextBoxUI>& schema) {
    schema.Field("m_label", &ImageTextBoxUI::m_label);
    schema.Field("m_sprite", &ImageTextBoxUI::m_sprite);
}
