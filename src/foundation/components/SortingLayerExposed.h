#pragma once

#include "engine/scene/Component.h"

// Marks, for whoever edits a layout, a node whose sorting layer is set on purpose.
class SortingLayerExposed final : public Component {};
