#pragma once

#include <array>

#include "engine/base/EnumNames.h"
#include "engine/render/Pictures.h"

ENUM_NAMES(Blend, "Alpha", "Additive");

// Gathers a frame's quads into few batches. A drawable paints on it in its own node's coordinates.
class Canvas {
public:
    using Corners = std::array<Vec2, 4>;

    // Puts the picture's pivot at the origin of `placement`.
    void Draw(const Picture& picture, const Affine& placement, Color color, Blend blend = Blend::Alpha);
    // Stretches a part of the picture, in fractions of it from its bottom left, over the target.
    void Draw(const Picture& picture, const Rect& part, const Rect& target, Color color);
    // The same with any four corners.
    void Draw(const Picture& picture, const Corners& part, const Corners& target, Color color,
              Blend blend = Blend::Alpha);
    // `uv` counts from the image's top left.
    void Draw(const Image* image, const Rect& uv, const Rect& target, Color color);

    // Of the camera, whatever the node's scale.
    float PixelsPerUnit() const { return mPixelsPerUnit; }
    // The nearest height that lies on the edge of a pixel row.
    float SnapY(float y) const;

    // For the renderer.
    void Clear() { mBatchCount = 0; }
    void Prepare(const Affine& toWindow, float pixelsPerUnit, const Rect& clip, Color tint);
    std::span<const DrawBatch> Batches() const { return {mBatches.data(), mBatchCount}; }

private:
    void AddQuad(const Image* image, Blend blend, const Corners& uv, const Corners& target, Color color);
    DrawBatch& BatchFor(const Image* image, Blend blend, const Rect& area);

    Affine mToWindow;
    float mPixelsPerUnit = 1;
    Rect mClip;
    Color mTint;

    // Batches beyond the count keep their memory for later frames.
    std::vector<DrawBatch> mBatches;
    // For each batch, a few rectangles that together cover its quads.
    std::vector<std::vector<Rect>> mCovered;
    size_t mBatchCount = 0;
};
