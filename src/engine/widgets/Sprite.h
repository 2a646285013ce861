#pragma once

#include "engine/widgets/Widget.h"

struct Picture;

enum class FillDirection { Horizontal, Vertical, Radial };
ENUM_NAMES(FillDirection, "Horizontal", "Vertical", "Radial");

// A picture stretched over the node's box, in nine slices if it has borders. A node without a size takes the picture's.
class Sprite : public Widget {
public:
    static void Describe(Schema<Sprite>& schema);

    const std::string& PictureName() const { return mPictureName; }
    const Picture* GetPicture() const { return mPicture; }
    // Keeps the size. An empty name shows nothing, and an unknown one is a problem.
    void SetPicture(std::string_view name);
    void SetPicture(const Picture* picture);
    // Gives the node the picture's size, unless the layout asks for `contain`, which fits any picture into the box.
    void SizeToPicture();

    // How much of it shows, from the left, from the bottom or clockwise from the top.
    float Fill() const { return mFill; }
    void SetFill(float amount) { mFill = Clamp01(amount); }

    void OnCreate() override;
    void Draw(Canvas& canvas) override;

protected:
    // Covers the box with copies of that size, the first shifted by `offset` of a copy.
    void DrawTiled(Canvas& canvas, Vec2 tile, Vec2 offset) const;

private:
    Rect Target() const;
    void DrawSliced(Canvas& canvas, const Rect& target) const;
    void DrawBand(Canvas& canvas) const;
    void DrawRadial(Canvas& canvas, const Rect& target) const;

    std::string mPictureName;
    const Picture* mPicture = nullptr;
    float mFill = 1;
    FillDirection mFillDirection = FillDirection::Horizontal;
    bool mContain = false;
    bool mTiled = false;
    bool mBand = false;
};

// A sprite for loose pictures, which can also show a shifted, wrapping window onto its picture.
class Texture final : public Sprite {
public:
    static void Describe(Schema<Texture>& schema);

    // The window's bottom left and its size, in fractions of the picture.
    Vec2 Offset() const { return mOffset; }
    void SetOffset(Vec2 offset) { mOffset = offset; }
    void SetSpan(Vec2 span) { mSpan = span; }

    void Draw(Canvas& canvas) override;

private:
    Vec2 mOffset{0};
    Vec2 mSpan{1};
};

// Accepts an absent reference.
void SetSprite(Sprite* sprite, std::string_view name);
