#pragma once

#include "engine/input/Collider.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tween.h"

// Fades an overlay on game time, and then calls back.
class zkFadeManager final : public Component {
public:
    static void Describe(Schema<zkFadeManager>& schema);

    // Towards opaque.
    void FadeIn(Action callback) { Begin(false, std::move(callback)); }
    // Towards transparent, after which the node is hidden.
    void FadeOut(Action callback) { Begin(true, std::move(callback)); }

private:
    void Begin(bool out, Action callback);
    Routine Fade();

    Ref<Sprite> m_texture;
    Action m_callback;
    float time = 1.2f;
    bool isFadeOut = false;
};

// Moves its node at an even speed on game time. Unlike `TweenPosition` it sets out from wherever the node stands.
class zkTweenPosition final : public Component {
public:
    static void Describe(Schema<zkTweenPosition>& schema);

    void Play();
    void Play(Vec2 start, Vec2 end, float seconds);
    // Puts the node on `start` first.
    void PlayFrom(Vec2 start, Vec2 end, float seconds);
    // Runs back after `Play`, and then forward and back in turn.
    void PlayToggle();
    void Reverse() { _play(to, from); }
    void Stop() { isPlay = false; }
    void Resume() { isPlay = true; }

    void Update() override;

    Vec2 from{0};
    Vec2 to{0};
    float duration = 0;
    Action finishCallback;

private:
    void _play(Vec2 start, Vec2 end);

    bool isPlay = false;
    bool isReverse = false;
    Vec2 mMove{0};
    float mElapsedTime = 0;
    Vec2 targetPt{0};
};

// Slides a panel out of the centre, or into it.
class zkMoveObject final : public Component {
public:
    static void Describe(Schema<zkMoveObject>& schema);

    void Left(bool isHide) { Slide(isHide, m_rightPosition, m_leftPosition); }
    void Right(bool isHide) { Slide(isHide, m_leftPosition, m_rightPosition); }
    void setMoveFinishCallback(Action callback);

private:
    void Slide(bool isHide, Vec2 entrance, Vec2 exit);

    Vec2 m_leftPosition{-547, 0};
    Vec2 m_centerPosition{0};
    Vec2 m_rightPosition{547, 0};
    Ref<zkTweenPosition> m_zkTweenPosition;
    float m_duration = 0.25f;
};

// Shows and hides a panel with a fade and a short rise.
class zkUIShowAndHideScript final : public Component {
public:
    static void Describe(Schema<zkUIShowAndHideScript>& schema);

    void Show();
    void Hide();
    void FinishedCallback() { Invoke(&zkUIShowAndHideScript::Hide, 1); }

private:
    void Play(void (Tween::*fade)(), Vec2 from, Vec2 to);

    std::vector<Ref<TweenAlpha>> m_tweenAlphas;
    Ref<zkTweenPosition> m_tweenPosition;
};

// Passes the presses and drags of its node on to another.
class zkUIDrag final : public Component, public PointerListener, public DragListener {
public:
    static void Describe(Schema<zkUIDrag>& schema);

    void OnPress() override { Relay(&PointerListener::OnPress); }
    void OnRelease() override { Relay(&PointerListener::OnRelease); }
    void OnGrab(Vec2 worldPoint) override { Relay(&DragListener::OnGrab, worldPoint); }
    void OnDrag(Vec2 worldPoint, Vec2 worldDelta) override { Relay(&DragListener::OnDrag, worldPoint, worldDelta); }
    void OnDrop() override { Relay(&DragListener::OnDrop); }

private:
    template <class Listener, class... Args>
    void Relay(void (Listener::*hook)(Args...), Args... args) {
        for (size_t i = 0; target && target != &GetNode() && i < target->Components().size(); ++i) {
            if (auto* listener = dynamic_cast<Listener*>(target->Components()[i].get())) (listener->*hook)(args...);
        }
    }

    Ref<Node> target;
};

// A strip that is dragged sideways within limits, and glides on when it is let go.
class zkUIWidgetLimitPosition final : public Component, public DragListener {
public:
    static void Describe(Schema<zkUIWidgetLimitPosition>& schema);

    void OnGrab(Vec2) override;
    void OnDrag(Vec2, Vec2 worldDelta) override;
    void OnDrop() override;
    void Update() override;

private:
    Vec2 Slowed(Vec2 speed) const;

    float minX = -1280;
    float maxX = 0;
    float m_decelerateSpeed = 50;
    bool isPressed = false;
    // In layout units a frame.
    Vec2 m_moveSpeed{0};
    Vec2 m_springMoveSpeed{1};
};
