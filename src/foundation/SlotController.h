#pragma once

#include <span>

#include "engine/widgets/Grid.h"

// The base of a row of slots, which are the children of a grid.
class SlotController : public Component {
public:
    static void Describe(Schema<SlotController>& schema);

    // Finds the slots.
    virtual void InitSlot();
    // Does nothing unless the first of them is a sprite.
    virtual void SetALLSlotsSprite(std::span<const Ref<Node>> slots, std::string_view spritename);

    // Kept by the derived class.
    int ActiveSlot = 0;
    int TotalSlot = 0;
    Ref<Grid> mGrid;
    std::vector<Ref<Node>> mSlots;
};
