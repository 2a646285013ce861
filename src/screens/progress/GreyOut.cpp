/*
 * Applies the shared inactive sprite and label colour and the caller's grey icon; it does not keep
 * the former look.
 */
#include "screens/progress/GreyOut.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Util.h"
#include "foundation/util/Widgets.h"

void GreyOut(Sprite* button, Label* label, Sprite* icon, std::string_view greyIcon) {
    SetSprite(button, Util::DeActiveButtonSpriteName);
    SetColor(label, Util::DeActiveLabelColor);
    Util::SetUISpriteFileName(icon, greyIcon, true);
}
