#pragma once

#include <cstdint>

// The two frame clocks: game time, which follows the time scale, and real time, which does not.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    // A longer frame, after a hitch, moves game time only this far.
    static constexpr float kLongestStep = 1.0f / 3;

    static double Now() { return sGame; }
    static float Delta() { return sDelta; }
    static float SmoothDelta() { return sSmoothDelta; }
    static double RealNow() { return sReal; }
    static float RealDelta() { return sRealDelta; }
    static int64_t Frame() { return sFrame; }

    static float Scale() { return sScale; }
    static void SetScale(float scale) { sScale = scale > 0 ? scale : 0; }

    // Begins the next frame.
    static void Advance(float realSeconds);
    // Back to the first frame, at the normal speed.
    static void Reset() {
        sGame = sReal = 0;
        sDelta = sSmoothDelta = sRealDelta = 0;
        sScale = 1;
        sFrame = 0;
    }

private:
    static inline double sGame = 0;
    static inline double sReal = 0;
    static inline float sDelta = 0;
    static inline float sSmoothDelta = 0;
    static inline float sRealDelta = 0;
    static inline float sScale = 1;
    static inline int64_t sFrame = 0;
};
