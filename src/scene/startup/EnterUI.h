#pragma once

#include "foundation/BVBehaviour.h"

// Notices when the collider of a dragged object touches its own.
class EnterUI final : public BVBehaviour {
public:
    bool IsEnter() const { return isEnter; }

    void FixedUpdate() override;

private:
    bool isEnter = false;
};
