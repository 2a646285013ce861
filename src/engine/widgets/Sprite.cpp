/*
 * Draws a picture into its node's box in one of several ways: plain, cut to a fill amount,
 * nine-sliced, as a radial fan, or repeated as tiles. `Draw` picks the way, with tiling and the
 * band before any fill direction. Picture parts are given as shares from 0 to 1 and mapped to the
 * target in node units. The texture variant adds an offset and a repeat count, and falls back to
 * the sprite's drawing when both are at their defaults.
 */
#include "engine/widgets/Sprite.h"

#include <cmath>
#include <numbers>

#include "engine/layout/Schema.h"
#include "engine/render/Canvas.h"

REGISTER_COMPONENT(Sprite, Drawable);
REGISTER_COMPONENT(Texture, Sprite);

void Sprite::Describe(Schema<Sprite>& schema) {
    schema.Field("sprite", &Sprite::mPictureName);
    schema.Field("amount", &Sprite::mFill);
    schema.Field("direction", &Sprite::mFillDirection);
    schema.Field("contain", &Sprite::mContain);
    schema.Field("tiled", &Sprite::mTiled);
    schema.Field("band", &Sprite::mBand);
}

void Sprite::OnCreate() {
    SetPicture(Pictures::Require(mPictureName));
}

void Sprite::SetPicture(std::string_view name) {
    if (!mPicture || name != mPictureName) SetPicture(Pictures::Require(name));
}

void Sprite::SetPicture(const Picture* picture) {
    mPicture = picture;
    mPictureName = picture ? picture->name : "";
    const Vec2 size = GetNode().Size();
    // Only sides of 0 take the picture's size. A later picture therefore keeps the size set by the
    // first, unless `SizeToPicture` is called.
    if (picture && (size.x == 0 || size.y == 0)) {
        GetNode().SetSize({size.x == 0 ? picture->size.x : size.x, size.y == 0 ? picture->size.y : size.y});
    }
}

void Sprite::SizeToPicture() {
    // With `mContain` the box is a frame to fit into, so it keeps its size.
    if (mPicture && !mContain) GetNode().SetSize(mPicture->size);
}

Rect Sprite::Target() const {
    const Rect box = GetNode().Box();
    if (!mContain) return box;
    const Vec2 room = box.Size() / mPicture->size;
    // The smaller ratio fits both sides: a 100 by 100 picture in a 200 by 100 box stays 100 by
    // 100, placed by the pivot.
    const Vec2 size = mPicture->size * std::min(room.x, room.y);
    const Vec2 pivot = GetNode().Pivot();
    return {-size * pivot, size * (1.0f - pivot)};
}

void Sprite::Draw(Canvas& canvas) {
    // Tiles and the band use the fill amount for this check only.
    if (!mPicture || mFill <= 0) return;
    if (mTiled) return DrawTiled(canvas, mPicture->size, Vec2{0});
    if (mBand) return DrawBand(canvas);
    Rect target = Target();
    if (mFillDirection == FillDirection::Radial && mFill < 1) return DrawRadial(canvas, target);

    const int axis = mFillDirection == FillDirection::Vertical ? 1 : 0;
    Rect part{Vec2{0}, Vec2{1}};
    part.max[axis] = mFill;
    // The target is cut by the same share as the picture, so a fill of 0.25 shows a quarter of it
    // unsqueezed. A sliced picture is instead fitted whole into the shortened target and keeps
    // both its ends.
    target.max = target.At(part.max);
    if (mPicture->IsSliced() && !mContain) return DrawSliced(canvas, target);
    canvas.Draw(*mPicture, part, target, GetColor());
}

void Sprite::DrawSliced(Canvas& canvas, const Rect& target) const {
    // Borders that do not fit shrink in proportion, so that round corners stay round.
    const Vec2 room = target.Size() / glm::max(mPicture->borderLow + mPicture->borderHigh, 1.0f);
    // Borders of 20 and 20 in a width of 30 shrink by 0.75 to 15 each. The cuts in the picture
    // below do not shrink.
    const float shrink = std::min({1.0f, room.x, room.y});
    const Vec2 edges[] = {target.min, target.min + mPicture->borderLow * shrink,
                          target.max - mPicture->borderHigh * shrink, target.max};
    const Vec2 cuts[] = {Vec2{0}, mPicture->borderLow / mPicture->size, 1.0f - mPicture->borderHigh / mPicture->size,
                         Vec2{1}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            canvas.Draw(*mPicture, cell(cuts), cell(edges), GetColor());
        }
    }
}

// A fan of up to eight triangles, each from the centre to half a side.
void Sprite::DrawRadial(Canvas& canvas, const Rect& target) const {
    const auto onEdge = [](float turn) {
        const float angle = turn * 2 * std::numbers::pi_v<float>;
        const Vec2 ray{std::sin(angle), std::cos(angle)};
        // Dividing by the larger component pushes the ray out to the square's edge. Turn 0 is the
        // middle of the top, 0.125 the top right corner, and so on clockwise.
        return 0.5f + ray * 0.5f / std::max(std::abs(ray.x), std::abs(ray.y));
    };
    // Steps of an eighth end on each corner of the square, so no triangle cuts one off. A fill of
    // 0.3 takes three, the last from 0.25 to 0.3.
    constexpr float kEighth = 0.125f;
    for (float turn = 0; turn < mFill; turn += kEighth) {
        const Canvas::Corners part{Vec2{0.5f}, onEdge(turn), onEdge(std::min(turn + kEighth, mFill)), Vec2{0.5f}};
        Canvas::Corners corners = part;
        for (Vec2& corner : corners) corner = target.At(corner);
        canvas.Draw(*mPicture, part, corners, GetColor());
    }
}

void Sprite::DrawTiled(Canvas& canvas, Vec2 tile, Vec2 offset) const {
    // A tile of size 0 would keep the loops below from advancing.
    if (tile.x < 1 || tile.y < 1) return;
    const Rect box = GetNode().Box();
    // Starts at or before the box's lower corner: an offset of 0.25 with tiles of 40 starts 10
    // units outside, and the intersection trims the rest.
    const Vec2 first = box.min - glm::fract(offset) * tile;
    for (float y = first.y; y < box.max.y; y += tile.y) {
        for (float x = first.x; x < box.max.x; x += tile.x) {
            const Vec2 corner{x, y};
            const Rect shown = Rect{corner, corner + tile}.Intersection(box);
            canvas.Draw(*mPicture, Rect{(shown.min - corner) / tile, (shown.max - corner) / tile}, shown, GetColor());
        }
    }
}

void Sprite::DrawBand(Canvas& canvas) const {
    const Vec2 size = GetNode().Size();
    const Vec2 tile{mPicture->size.x * size.y / mPicture->size.y, size.y};
    // Centres a tile on the box: width 100 with tiles of 40 gives -0.75, whose fraction 0.25 puts
    // tiles at -10, 30 and 70, the second around the middle at 50.
    DrawTiled(canvas, tile, {0.5f - Ratio(size.x, tile.x) / 2, 0});
}

void Texture::Describe(Schema<Texture>& schema) {
    schema.Field("offset", &Texture::mOffset);
    schema.Field("span", &Texture::mSpan);
}

void Texture::Draw(Canvas& canvas) {
    if (mOffset == Vec2{0} && mSpan == Vec2{1}) return Sprite::Draw(canvas);
    // A span of 2 halves the tile, so the picture repeats twice along that side.
    if (GetPicture()) DrawTiled(canvas, GetNode().Size() / mSpan, mOffset);
}

void SetSprite(Sprite* sprite, std::string_view name) {
    if (sprite) sprite->SetPicture(name);
}
