#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Drawable.h"

struct Picture;

// A burst or a stream of sprites that start within the node's box. It begins anew whenever it is shown. Nothing is
// stored for a particle: its whole flight follows from its number, so one that is not drawn costs nothing.
class Particles final : public Drawable {
public:
    static void Describe(Schema<Particles>& schema);

    void Play();

    void OnCreate() override;
    void OnEnable() override { Play(); }
    void Animate() override;
    Rect Bounds() override;
    void Draw(Canvas& canvas) override;

private:
    // How far a particle has come by each unit of its starting speed, and how far it has fallen.
    struct Flight {
        float thrown;
        float fallen;
    };

    Flight FlightAfter(float seconds) const;
    void DrawParticle(Canvas& canvas, int64_t number, float age) const;

    std::vector<std::string> mSprites;
    std::vector<Color> mColors;
    int mBurst = 0;
    float mRate = 0;
    // Each of these is a range to draw from.
    Vec2 mLife{1};
    Vec2 mSpeed{0};
    Vec2 mAngle{0, 360};
    Vec2 mSizes{1};
    float mSpin = 0;
    float mGravity = 0;
    float mDrag = 0;
    float mFlutter = 0;
    // The shares of its life in which a particle grows and shrinks.
    Vec2 mSwell{0.05f, 0.25f};
    bool mRealTime = false;

    std::vector<const Picture*> mPictures;
    double mClock = 0;
    uint64_t mSeed = 0;
};
