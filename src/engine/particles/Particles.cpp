/*
 * Draws bursts and streams of sprites whose state is recomputed for each frame from a seed, a
 * particle number and an age. Play picks a new seed and resets the clock, Animate advances the
 * clock, and Draw works out which numbers can still be alive and hands them to DrawParticle.
 * Bounds uses the same flight formula with the largest values, so changes to the motion must keep
 * the two in step.
 */
#include "engine/particles/Particles.h"

#include <cmath>
#include <numbers>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/layout/Schema.h"
#include "engine/render/Canvas.h"

REGISTER_COMPONENT(Particles, Drawable);

namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
// Leaves room for the numbers of all particles of one play.
constexpr uint64_t kSeedStride = uint64_t{1} << 32;

float Within(RandomSource& random, Vec2 range) {
    return random.Range(range.x, range.y);
}

float Largest(Vec2 range) {
    return std::max(std::abs(range.x), std::abs(range.y));
}

// The list must not be empty: OnCreate makes sure of a colour, and Draw returns early without
// pictures.
template <class T>
const T& OneOf(RandomSource& random, const std::vector<T>& items) {
    return items[random.Range(0, static_cast<int>(items.size()))];
}

// Rises from 0 to 1 over `share`.
float Ramp(float progress, float share) {
    return share > 0 ? Clamp01(progress / share) : 1;
}

}  // namespace

void Particles::Describe(Schema<Particles>& schema) {
    schema.Field("sprites", &Particles::mSprites);
    schema.Field("colors", &Particles::mColors);
    schema.Field("burst", &Particles::mBurst);
    schema.Field("rate", &Particles::mRate);
    schema.Field("life", &Particles::mLife);
    schema.Field("speed", &Particles::mSpeed);
    schema.Field("angle", &Particles::mAngle);
    schema.Field("sizes", &Particles::mSizes);
    schema.Field("spin", &Particles::mSpin);
    schema.Field("gravity", &Particles::mGravity);
    schema.Field("drag", &Particles::mDrag);
    schema.Field("flutter", &Particles::mFlutter);
    schema.Field("swell", &Particles::mSwell);
    schema.Field("realTime", &Particles::mRealTime);
}

void Particles::OnCreate() {
    Drawable::OnCreate();
    for (const std::string& sprite : mSprites) {
        if (const Picture* picture = Pictures::Require(sprite)) mPictures.push_back(picture);
    }
    if (mColors.empty()) mColors.emplace_back();
}

void Particles::Play() {
    static uint64_t plays = 0;
    // The counter is shared by all instances, so two plays get different seeds, spaced so that
    // adding particle numbers does not run into the next play's range.
    mSeed = ++plays * kSeedStride;
    mClock = 0;
}

void Particles::Animate() {
    mClock += mRealTime ? Time::RealDelta() : Time::Delta();
}

Rect Particles::Bounds() {
    const Flight flight = FlightAfter(Largest(mLife));
    float radius = 0;
    for (const Picture* picture : mPictures) radius = std::max(radius, glm::length(picture->size));
    // The sum covers the farthest throw, a fall in either direction, and a picture's full diagonal
    // at the largest size, whichever way it is turned.
    return GetNode().Box().Grown(Largest(mSpeed) * flight.thrown + std::abs(flight.fallen) + radius * Largest(mSizes));
}

void Particles::Draw(Canvas& canvas) {
    if (mPictures.empty()) return;
    const float longest = Largest(mLife);
    if (mClock < longest) {
        for (int i = 0; i < mBurst; ++i) DrawParticle(canvas, i, static_cast<float>(mClock));
    }
    if (mRate <= 0) return;
    // Particle i of the stream starts at i / rate seconds, so the loop covers those born within
    // the longest life. At clock 5 with rate 10 and lives up to 2, it runs from 30 to 50. Their
    // numbers follow the burst's, which keeps their random draws apart.
    for (int64_t i = ToInt64(std::max(mClock - longest, 0.0) * mRate); i <= ToInt64(mClock * mRate); ++i) {
        DrawParticle(canvas, mBurst + i, static_cast<float>(mClock - static_cast<double>(i) / mRate));
    }
}

Particles::Flight Particles::FlightAfter(float seconds) const {
    // The formula with drag divides by it, so zero needs the plain one. With drag 2, the throw
    // levels off at half the starting speed.
    if (mDrag <= 0) return {seconds, mGravity * seconds * seconds / 2};
    const float thrown = (1 - std::exp(-mDrag * seconds)) / mDrag;
    return {thrown, mGravity * (seconds - thrown) / mDrag};
}

// The random draws must keep their order and number from frame to frame, or a particle would
// change its course in mid-flight.
void Particles::DrawParticle(Canvas& canvas, int64_t number, float age) const {
    // Its own source, so that decoration never disturbs the draws that affect play.
    RandomSource random(mSeed + static_cast<uint64_t>(number));
    const float life = Within(random, mLife);
    if (age >= life) return;

    const Flight flight = FlightAfter(age);
    // Chance alone would leave a small burst lopsided.
    const auto share = static_cast<float>(std::fmod(static_cast<double>(number) * std::numbers::phi, 1.0));
    const float angle = Lerp(mAngle.x, mAngle.y, share) * kFullTurn / 360;
    Vec2 position = GetNode().Box().At({random.Value(), random.Value()});
    position += Vec2{std::cos(angle), std::sin(angle)} * Within(random, mSpeed) * flight.thrown;
    position.y -= flight.fallen;

    const float progress = age / life;
    // With a swell of (0.05, 0.25), a particle at 0.9 of its life has 0.1 / 0.25, or 0.4, of its
    // size.
    Vec2 scale{Within(random, mSizes) * Ramp(progress, mSwell.x) * Ramp(1 - progress, mSwell.y)};
    if (mFlutter > 0) {
        const float pace = mFlutter * random.Range(0.6f, 1.4f);
        // The cosine goes below zero, which mirrors the sprite so that it seems to tumble.
        scale.y *= std::cos((random.Value() + age * pace) * kFullTurn);
    }
    const float spin = random.Range(-mSpin, mSpin);
    // The random starting angle is scaled by the spin too, so sprites without spin stay upright.
    const float turn = spin * (random.Value() + age);

    const Picture& picture = *OneOf(random, mPictures);
    canvas.Draw(picture, Affine::From(position, turn, scale), GetColor() * OneOf(random, mColors));
}
