/*
 * Starts tweens on a node's position, scale or rotation, or on a bare number. The To and From
 * functions read the node's present value for the missing end and go through Start, which finds or
 * adds the node's tween for that property. The By functions work out a target and call To. Play
 * then fills in the settings and restarts the tween.
 */
#include "foundation/util/TweenHelpers.h"

#include "engine/widgets/Tween.h"

namespace {

// A node has one of these for each property, so a new tween of that property replaces the last.
template <class V, void (Node::*Setter)(V)>
class PropertyTween final : public TweenOf<V> {
    // The setter is a template argument, so each property makes a type of its own, and GetOrAdd
    // can tell a node's move from its scale.
    void Set(V value) override { (this->GetNode().*Setter)(value); }
};

using Move = PropertyTween<Vec2, &Node::SetPosition>;
using Scale = PropertyTween<Vec2, &Node::SetScale>;
using Rotate = PropertyTween<float, &Node::SetRotation>;

template <class V>
void Play(TweenOf<V>& tween, V from, V to, TweenParameters how) {
    tween.from = from;
    tween.to = to;
    tween.duration = how.time;
    tween.delay = how.delay;
    tween.ease = how.ease;
    tween.realTime = how.realTime;
    // A reused tween may still hold the callback of the run it replaces. Without this, that
    // callback would be called when the new run finishes.
    tween.finished.Clear();
    if (how.onComplete) tween.finished.Add(std::move(how.onComplete));
    // The restart comes last, when every setting of the new run is in place.
    tween.Restart();
}

template <class Kind, class V>
void Start(Node& target, V from, V to, TweenParameters how) {
    Play(target.GetOrAdd<Kind>(), from, to, std::move(how));
}

}  // namespace

namespace TweenHelpers {

void MoveTo(Node* target, Vec2 position, TweenParameters how) {
    if (target) Start<Move>(*target, target->Position(), position, std::move(how));
}

void MoveFrom(Node* target, Vec2 position, TweenParameters how) {
    if (target) Start<Move>(*target, position, target->Position(), std::move(how));
}

void MoveBy(Node* target, Vec2 amount, TweenParameters how) {
    // The amount counts from where the node is now, not from where a running move would end: at
    // 110 on the way to 120, a further 20 leads to 130.
    if (target) MoveTo(target, target->Position() + amount, std::move(how));
}

void ScaleTo(Node* target, Vec2 scale, TweenParameters how) {
    if (target) Start<Scale>(*target, target->Scale(), scale, std::move(how));
}

void ScaleFrom(Node* target, Vec2 scale, TweenParameters how) {
    if (target) Start<Scale>(*target, scale, target->Scale(), std::move(how));
}

void ScaleBy(Node* target, Vec2 amount, TweenParameters how) {
    if (target) ScaleTo(target, target->Scale() * amount, std::move(how));
}

void RotateTo(Node* target, float degrees, TweenParameters how) {
    if (target) Start<Rotate>(*target, target->Rotation(), degrees, std::move(how));
}

void RotateFrom(Node* target, float degrees, TweenParameters how) {
    if (target) Start<Rotate>(*target, degrees, target->Rotation(), std::move(how));
}

void RotateBy(Node* target, float degrees, TweenParameters how) {
    if (target) RotateTo(target, target->Rotation() + degrees, std::move(how));
}

void ValueTo(Node* target, float from, float to, std::function<void(float)> onUpdate, TweenParameters how) {
    if (!target) return;
    // Each call adds a tween instead of reusing one, so several values can run on the same node at
    // once.
    TweenValue& tween = target->Add<TweenValue>();
    Play<float>(tween, from, to, std::move(how));
    tween.changed.Add(std::move(onUpdate));
}

}  // namespace TweenHelpers
