/*
 * Takes the children of a layout grid as slots and gives a run of slots the same sprite. InitSlot
 * has to run first, since the TotalSlot it counts limits how many slots SetALLSlotsSprite changes.
 */
#include "foundation/SlotController.h"

#include "engine/base/Logging.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Sprite.h"
#include "foundation/util/Widgets.h"

REGISTER_COMPONENT(SlotController, Component);

void SlotController::Describe(Schema<SlotController>& schema) {
    schema.Field("mGrid", &SlotController::mGrid);
}

void SlotController::InitSlot() {
    if (!mGrid) return LogError("Grid is null : name = " + GetNode().Name());
    const std::vector<Node*> children = mGrid->GetNode().Children();
    TotalSlot = static_cast<int>(children.size());
    // An empty grid sets TotalSlot to 0 but leaves mSlots as it was.
    if (TotalSlot > 0) mSlots.assign(children.begin(), children.end());
}

void SlotController::SetALLSlotsSprite(std::span<const Ref<Node>> slots, std::string_view spritename) {
    const auto spriteOf = [](Node* slot) { return slot ? slot->Get<Sprite>() : nullptr; };
    // The first slot decides for all: if it is null or has no Sprite, nothing changes.
    if (slots.empty() || !spriteOf(slots.front())) return;
    // With five slots and a TotalSlot of 3, the first three change.
    for (Node* slot : slots.first(std::min<size_t>(slots.size(), TotalSlot))) {
        Util::SetUISpriteFileName(spriteOf(slot), spritename, /*autoSize=*/true);
    }
}
