/*
 * Moves and fades nodes over game time, with progress kept in the components between frames.
 * zkTweenPosition is the shared mover: zkMoveObject and zkUIShowAndHideScript hand it their end
 * points, and its Update does the stepping and reports the finish. The fade runs as a routine
 * instead, and the draggable strip turns drag events into a speed that its own Update applies.
 */
#include "ui/kit/KitMotion.h"

#include "engine/base/Time.h"
#include "engine/layout/Schema.h"

REGISTER_COMPONENT(zkFadeManager, Component);
REGISTER_COMPONENT(zkTweenPosition, Component);
REGISTER_COMPONENT(zkMoveObject, Component);
REGISTER_COMPONENT(zkUIShowAndHideScript, Component);
REGISTER_COMPONENT(zkUIDrag, Component);
REGISTER_COMPONENT(zkUIWidgetLimitPosition, Component);

void zkFadeManager::Describe(Schema<zkFadeManager>& schema) {
    schema.Field("m_texture", &zkFadeManager::m_texture);
    schema.Field("time", &zkFadeManager::time);
}

// Without a texture nothing starts and the callback is dropped uncalled.
void zkFadeManager::Begin(bool out, Action callback) {
    if (!m_texture) return;
    m_callback = std::move(callback);
    isFadeOut = out;
    GetNode().SetActive(true);
    StartRoutine(Fade());
}

Routine zkFadeManager::Fade() {
    // At 0.3 of 1.2 seconds the alpha is 0.25 fading in and 0.75 fading out. A `time` of 0 skips
    // the loop, and so the division, and a texture that goes away ends it early; the callback runs
    // in both cases.
    for (float clock = 0; clock < time && m_texture;) {
        m_texture->SetColor(m_texture->GetColor().WithAlpha(isFadeOut ? 1 - clock / time : clock / time));
        clock += Time::Delta();
        co_await NextFrame{};
    }
    if (isFadeOut) GetNode().SetActive(false);
    // The member is emptied before the call, so the callback can begin another fade with a
    // callback of its own.
    Run(std::exchange(m_callback, nullptr));
}

void zkTweenPosition::Describe(Schema<zkTweenPosition>& schema) {
    schema.Field("from", &zkTweenPosition::from);
    schema.Field("to", &zkTweenPosition::to);
    schema.Field("duration", &zkTweenPosition::duration);
    schema.Field("finishCallback", &zkTweenPosition::finishCallback);
    schema.Handler<zkTweenPosition>("Play", &zkTweenPosition::Play);
    schema.Handler("PlayToggle", &zkTweenPosition::PlayToggle);
    schema.Handler("Reverse", &zkTweenPosition::Reverse);
    schema.Handler("Stop", &zkTweenPosition::Stop);
    schema.Handler("Resume", &zkTweenPosition::Resume);
}

void zkTweenPosition::Play() {
    isReverse = false;
    _play(from, to);
}

// The arguments overwrite the fields, so later calls to Play, PlayToggle and Reverse use them too.
void zkTweenPosition::Play(Vec2 start, Vec2 end, float seconds) {
    from = start;
    to = end;
    duration = seconds;
    Play();
}

void zkTweenPosition::PlayFrom(Vec2 start, Vec2 end, float seconds) {
    GetNode().SetPosition(start);
    Play(start, end, seconds);
}

void zkTweenPosition::PlayToggle() {
    // Calls `_play` and not Play, which would clear `isReverse` just before the flip below and
    // make the next toggle run forward again. Reverse leaves the flag alone when called by itself.
    isReverse ? _play(from, to) : Reverse();
    isReverse = !isReverse;
}

// Sets a velocity and an end point without reading where the node stands. From (0, 0) to (100, 0)
// in 0.25 seconds is 400 units a second along x, wherever the node sets out.
void zkTweenPosition::_play(Vec2 start, Vec2 end) {
    isPlay = true;
    mMove = (end - start) * Ratio(1, duration);
    mElapsedTime = 0;
    targetPt = end;
}

void zkTweenPosition::Update() {
    if (!isPlay) return;
    mElapsedTime += Time::Delta();
    isPlay = mElapsedTime <= duration;
    // The closing step puts the node exactly on `targetPt`, which removes rounding drift and any
    // offset from setting out elsewhere than `start`.
    GetNode().SetPosition(isPlay ? GetNode().Position() + mMove * Time::Delta() : targetPt);
    // `isPlay` is already false here, so a callback that starts a new run is not undone. The
    // callback is kept and runs again after later runs.
    if (!isPlay) Run(finishCallback);
}

void zkMoveObject::Describe(Schema<zkMoveObject>& schema) {
    schema.Field("m_leftPosition", &zkMoveObject::m_leftPosition);
    schema.Field("m_centerPosition", &zkMoveObject::m_centerPosition);
    schema.Field("m_rightPosition", &zkMoveObject::m_rightPosition);
    schema.Field("m_zkTweenPosition", &zkMoveObject::m_zkTweenPosition);
    schema.Field("m_duration", &zkMoveObject::m_duration);
}

void zkMoveObject::setMoveFinishCallback(Action callback) {
    if (m_zkTweenPosition) m_zkTweenPosition->finishCallback = std::move(callback);
}

// Left(false) brings the panel from the right position to the centre, and Left(true) sends it from
// the centre to the left one. PlayFrom makes the tween's node jump to the starting point first.
void zkMoveObject::Slide(bool isHide, Vec2 entrance, Vec2 exit) {
    if (!m_zkTweenPosition) return;
    m_zkTweenPosition->PlayFrom(isHide ? m_centerPosition : entrance, isHide ? exit : m_centerPosition, m_duration);
}

void zkUIShowAndHideScript::Describe(Schema<zkUIShowAndHideScript>& schema) {
    schema.Field("m_tweenAlphas", &zkUIShowAndHideScript::m_tweenAlphas);
    schema.Field("m_tweenPosition", &zkUIShowAndHideScript::m_tweenPosition);
    schema.Handler("Show", &zkUIShowAndHideScript::Show);
    schema.Handler("Hide", &zkUIShowAndHideScript::Hide);
    schema.Handler("FinishedCallback", &zkUIShowAndHideScript::FinishedCallback);
}

void zkUIShowAndHideScript::Show() {
    GetNode().SetActive(true);
    Play(&Tween::PlayForward, {0, -40}, {1, 1});
}

void zkUIShowAndHideScript::Hide() {
    Play(&Tween::PlayReverse, {1, 1}, {0, 40});
}

// The tween's own duration is passed back to it, so just its end points change.
void zkUIShowAndHideScript::Play(void (Tween::*fade)(), Vec2 from, Vec2 to) {
    for (Tween* tween : m_tweenAlphas) {
        if (tween) (tween->*fade)();
    }
    // The run starts where the node stands: a panel caught half-way goes on from there.
    if (m_tweenPosition) m_tweenPosition->Play(from, to, m_tweenPosition->duration);
}

void zkUIDrag::Describe(Schema<zkUIDrag>& schema) {
    // Relay does nothing when this is empty or is the node itself, since passing an event to
    // itself would recurse without end.
    schema.Field("target", &zkUIDrag::target);
}

void zkUIWidgetLimitPosition::Describe(Schema<zkUIWidgetLimitPosition>& schema) {
    schema.Field("minX", &zkUIWidgetLimitPosition::minX);
    schema.Field("maxX", &zkUIWidgetLimitPosition::maxX);
    schema.Field("m_decelerateSpeed", &zkUIWidgetLimitPosition::m_decelerateSpeed);
}

void zkUIWidgetLimitPosition::OnGrab(Vec2) {
    m_springMoveSpeed = Vec2{0};
    isPressed = true;
}

void zkUIWidgetLimitPosition::OnDrag(Vec2, Vec2 worldDelta) {
    // A drag sets a speed, not a position; Update does the moving.
    m_moveSpeed = worldDelta * kUnitsPerWorldUnit * 0.8f;
}

void zkUIWidgetLimitPosition::OnDrop() {
    // Takes the remembered speed, because the drag speed may already be near zero when the pointer
    // is let go.
    m_moveSpeed = m_springMoveSpeed;
    isPressed = false;
}

void zkUIWidgetLimitPosition::Update() {
    if (isPressed) {
        // While the pointer is almost still, the remembered speed decays instead of dropping to
        // zero. A strip dragged at 20 and held for 0.1 seconds at a deceleration of 50 is let go
        // at 15.
        m_springMoveSpeed = glm::length(m_moveSpeed) < 0.1f ? Slowed(m_springMoveSpeed) : m_moveSpeed;
    } else {
        m_moveSpeed = Slowed(m_moveSpeed);
    }
    // The speed is per frame, so it is added without Time::Delta. `minX` must not exceed `maxX`,
    // or the clamp is undefined.
    GetNode().SetX(glm::clamp(GetNode().Position().x + m_moveSpeed.x, minX, maxX));
}

Vec2 zkUIWidgetLimitPosition::Slowed(Vec2 speed) const {
    // Works on each axis by itself and stops at zero without changing sign: with a loss of 1, (-3,
    // 0.5) becomes (-2, 0).
    return glm::sign(speed) * glm::max(glm::abs(speed) - m_decelerateSpeed * Time::Delta(), 0.0f);
}
