/*
 * Registers a component that adds no fields or behaviour of its own.
 */
#include "foundation/components/SortingLayerExposed.h"

#include "engine/layout/Schema.h"

REGISTER_COMPONENT(SortingLayerExposed, Component);
