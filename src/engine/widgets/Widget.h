#pragma once

#include "engine/render/Drawable.h"

// A drawable that fills its node's box.
class Widget : public Drawable {
public:
    // The node's size, brought up to date first if it follows the content.
    Vec2 Size() { return Bounds().Size(); }
    float Width() { return Size().x; }
    float Height() { return Size().y; }
    void SetAlpha(float alpha) { GetNode().SetAlpha(alpha); }
};
