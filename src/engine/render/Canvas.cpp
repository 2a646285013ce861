/*
 * Collects textured quads into batches that share an image, a blend mode and a clip. Prepare sets
 * the transform, clip and tint for the calls that follow; the Draw overloads reduce their input to
 * four corners, and AddQuad transforms, culls and stores them through BatchFor. Corners run from
 * the bottom left through the bottom right and top right to the top left, and texture and target
 * corners must match in that order.
 */
#include "engine/render/Canvas.h"

#include <cmath>

namespace {

// How many batches back a quad looks for one to join.
constexpr size_t kLookBack = 12;
// Quads this close in pixels, such as the letters of a word, are remembered as one rectangle.
constexpr float kNear = 12;

Canvas::Corners CornersOf(const Rect& rect) {
    return {rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}};
}

uint8_t ToByte(float channel) {
    // Adding a half before the cast rounds to the nearest step, so 0.5 becomes 128.
    return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

}  // namespace

void Canvas::Prepare(const Affine& toWindow, float pixelsPerUnit, const Rect& clip, Color tint) {
    mToWindow = toWindow;
    mPixelsPerUnit = pixelsPerUnit;
    mClip = clip;
    mTint = tint;
}

float Canvas::SnapY(float y) const {
    if (mToWindow.x.y != 0 || mToWindow.y.y == 0) return y;
    // Rounds in window pixels and converts back. With origin 500 and scale -0.5, y = 101 lands on
    // 449.5, rounds to 450 and returns as 100. Turned or flat transforms are left alone above, as
    // they have no such row of pixels or would divide by zero.
    return (std::round(mToWindow.origin.y + y * mToWindow.y.y) - mToWindow.origin.y) / mToWindow.y.y;
}

void Canvas::Draw(const Picture& picture, const Affine& placement, Color color, Blend blend) {
    Corners target = CornersOf(picture.Box());
    for (Vec2& corner : target) corner = placement(corner);
    Draw(picture, CornersOf({Vec2{0}, Vec2{1}}), target, color, blend);
}

void Canvas::Draw(const Picture& picture, const Rect& part, const Rect& target, Color color) {
    if (!target.IsEmpty()) Draw(picture, CornersOf(part), CornersOf(target), color);
}

void Canvas::Draw(const Picture& picture, const Corners& part, const Corners& target, Color color, Blend blend) {
    Corners uv = part;
    // Parts count upward from the bottom while the picture's uv runs downward, hence the flip.
    for (Vec2& corner : uv) corner = picture.uv.At({corner.x, 1 - corner.y});
    AddQuad(picture.page->GetImage(mPixelsPerUnit > Pictures::kDenseFrom), blend, uv, target, color);
}

void Canvas::Draw(const Image* image, const Rect& uv, const Rect& target, Color color) {
    AddQuad(image, Blend::Alpha, CornersOf({{uv.min.x, uv.max.y}, {uv.max.x, uv.min.y}}), CornersOf(target), color);
}

void Canvas::AddQuad(const Image* image, Blend blend, const Corners& uv, const Corners& target, Color color) {
    color = color * mTint;
    // Written as a negation so that a NaN alpha is dropped too.
    if (!(color.a > 0)) return;
    Corners points = target;
    for (Vec2& point : points) point = mToWindow(point);
    // Both diagonals are needed to enclose a rotated quad.
    const Rect area = Rect::Between(points[0], points[2]).Union(Rect::Between(points[1], points[3]));
    if (!area.Overlaps(mClip)) return;

    auto& vertices = BatchFor(image, blend, area.Intersection(mClip)).vertices;
    const uint8_t r = ToByte(color.r), g = ToByte(color.g), b = ToByte(color.b), a = ToByte(color.a);
    for (size_t i = 0; i < points.size(); ++i) vertices.push_back({points[i], r, g, b, a, uv[i]});
}

// A quad may join an earlier batch as long as it passes under nothing that was drawn since.
DrawBatch& Canvas::BatchFor(const Image* image, Blend blend, const Rect& area) {
    // Goes from the newest batch back. A match is tested before the overlap, because a quad added
    // to the end of a batch still draws above that batch's own quads.
    for (size_t i = mBatchCount; i-- > 0 && mBatchCount - i <= kLookBack;) {
        DrawBatch& batch = mBatches[i];
        auto& covered = mCovered[i];
        if (batch.image == image && batch.blend == blend && batch.clip == mClip) {
            // Merged rectangles may cover gaps between quads. That can cost a join but cannot
            // break the drawing order.
            if (covered.back().Grown(kNear).Overlaps(area)) {
                covered.back() = covered.back().Union(area);
            } else {
                covered.push_back(area);
            }
            return batch;
        }
        // Joining a batch before this one would put the quad beneath something it has to cover.
        if (std::ranges::any_of(covered, [&](const Rect& rect) { return rect.Overlaps(area); })) break;
    }
    if (mBatchCount == mBatches.size()) {
        mBatches.emplace_back();
        mCovered.emplace_back();
    }
    // Starts with one rectangle, so the calls to back() above have an element to read. Both lists
    // share their indices and must grow together.
    mCovered[mBatchCount].assign(1, area);
    DrawBatch& batch = mBatches[mBatchCount++];
    batch.image = image;
    batch.blend = blend;
    batch.clip = mClip;
    batch.vertices.clear();
    return batch;
}
