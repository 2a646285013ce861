#pragma once

#include "engine/base/Easing.h"
#include "engine/scene/Node.h"

enum class TweenStyle { Once, Loop, PingPong };
ENUM_NAMES(TweenStyle, "Once", "Loop", "PingPong");

// Moves a value between two ends while it is enabled, on real time unless told otherwise. One that plays once
// disables itself at the end.
class Tween : public Component {
public:
    static void Describe(Schema<Tween>& schema);

    float duration = 1;
    float delay = 0;
    TweenStyle style = TweenStyle::Once;
    Ease ease = Ease::Linear;
    bool realTime = true;
    // Fires when it reaches the end that it plays towards, unless it repeats.
    Event<> finished;

    // These go on from where it stands.
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Back to the end that it last played away from.
    void ResetToBeginning();
    // Plays forward from `from`.
    void Restart();
    // Shows it at a point from 0 to 1 of the way.
    void Sample(float progress);
    float Progress() const { return mProgress; }

    void Animate() override;

protected:
    virtual void Apply(float eased) = 0;

private:
    void Play(bool forward);

    float mProgress = 0;
    float mWaited = 0;
    bool mForward = true;
};

// A tween of one type of value.
template <class V>
class TweenOf : public Tween {
public:
    template <std::derived_from<TweenOf> T>
    static void Describe(Schema<T>& schema) {
        schema.Field("from", &TweenOf::from);
        schema.Field("to", &TweenOf::to);
    }

    V from{};
    V to{};

protected:
    virtual void Set(V value) = 0;

private:
    void Apply(float eased) final { Set(eased == 1 ? to : from + (to - from) * eased); }
};

class TweenPosition final : public TweenOf<Vec2> {
    void Set(Vec2 value) override { GetNode().SetPosition(value); }
};

class TweenScale final : public TweenOf<Vec2> {
    void Set(Vec2 value) override { GetNode().SetScale(value); }
};

class TweenRotation final : public TweenOf<float> {
    void Set(float value) override { GetNode().SetRotation(value); }
};

// Fades the node and all below it.
class TweenAlpha final : public TweenOf<float> {
    void Set(float value) override { GetNode().SetAlpha(value); }
};

// Colours the node's drawable.
class TweenColor final : public TweenOf<Color> {
    void Set(Color value) override;
};

// Hands each value to code.
class TweenValue final : public TweenOf<float> {
public:
    Event<float> changed;

private:
    void Set(float value) override { changed(value); }
};
