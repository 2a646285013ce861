/*
 * Registers GaugeMoveBtn as a component that behaves just as MoveButton.
 */
#include "screens/street/hud/GaugeMoveBtn.h"

#include "engine/layout/Schema.h"

REGISTER_COMPONENT(GaugeMoveBtn, MoveButton);
