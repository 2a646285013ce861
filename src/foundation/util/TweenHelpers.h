#pragma once

#include "engine/base/Easing.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

class Node;

// How a tween that code starts runs. A number alone is its duration.
struct TweenParameters {
    TweenParameters(float time) : time(time) {}

    float time;
    float delay = 0;
    Ease ease = Ease::Out;
    bool realTime = false;
    Action onComplete;
};

// Start a tween to, from or by a value; the other end is the node's present one. They leave the tweens of its layout
// alone, and accept an absent node.
namespace TweenHelpers {

void MoveTo(Node* target, Vec2 position, TweenParameters how);
void MoveFrom(Node* target, Vec2 position, TweenParameters how);
void MoveBy(Node* target, Vec2 amount, TweenParameters how);
void ScaleTo(Node* target, Vec2 scale, TweenParameters how);
void ScaleFrom(Node* target, Vec2 scale, TweenParameters how);
// `amount` is a factor.
void ScaleBy(Node* target, Vec2 amount, TweenParameters how);
void RotateTo(Node* target, float degrees, TweenParameters how);
void RotateFrom(Node* target, float degrees, TweenParameters how);
void RotateBy(Node* target, float degrees, TweenParameters how);
void ValueTo(Node* target, float from, float to, std::function<void(float)> onUpdate, TweenParameters how);

}  // namespace TweenHelpers
