/*
 * Moves a panel's content by one scroll number along the chosen axis. A drag moves it directly
 * while `LateUpdate` measures the speed; after the drop the content glides with friction, and once
 * slow it springs to the nearest allowed place. The wheel and `SpringTo` start a spring at once.
 * The limits are computed from the children's boxes whenever they are needed, so changed content
 * needs no notice, but a resting scroll is not corrected by itself.
 */
#include "engine/widgets/ScrollView.h"

#include <cmath>

#include "engine/base/Time.h"
#include "engine/layout/Schema.h"

REGISTER_COMPONENT(ScrollView, Panel);

namespace {

constexpr float kFriction = 3.5f;
constexpr float kFrictionPastEnd = 30;
constexpr float kDragPastEnd = 0.4f;
constexpr float kSlowest = 15;
constexpr float kSpringStrength = 13;
constexpr float kWheelStep = 110;

// Adds the boxes of the active nodes below `parent`. What a node with a box holds is taken to lie within it.
void AddBoxes(const Node& parent, const Affine& toView, std::optional<Rect>& bounds) {
    for (int i = 0; const Node* child = parent.Child(i); ++i) {
        if (!child->IsActive()) continue;
        const Affine childToView = toView * child->ToParent();
        // A node without a box of its own counts through its children.
        if (child->Box().IsEmpty()) {
            AddBoxes(*child, childToView, bounds);
        } else {
            const Rect box = childToView(child->Box());
            bounds = bounds ? bounds->Union(box) : box;
        }
    }
}

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Field("movement", &ScrollView::mMovement);
    schema.Field("padding", &ScrollView::mPadding);
}

void ScrollView::OnCreate() {
    GetNode().GetOrAdd<Collider>();
}

// Content that is shorter than the view, or begins inside it, rests where it was laid out.
ScrollView::Range ScrollView::Ends() const {
    const Node& node = GetNode();
    std::optional<Rect> content;
    // Taking the current offset out measures the content where it was laid out, so the ends do not
    // shift with the scroll.
    AddBoxes(node, Affine{.origin = -node.ContentOffset()}, content);
    if (!content) return {0, 0};
    const Rect view = node.Box();
    // For a vertical view from -100 to 100 and content from -300 to 100, the two edges give 200
    // and 0. The range is then 0 to 200, plus the padding at the end.
    const auto [start, end] = std::minmax({Along(view.min - content->min), Along(view.max - content->max)});
    const bool overflows = std::abs(Along(content->Size())) > std::abs(Along(view.Size()));
    const float first = overflows ? std::min(start, 0.0f) : 0;
    const float last = overflows ? end : start;
    return {first, last > 0 ? last + mPadding : 0};
}

void ScrollView::MoveTo(float scroll) {
    mScroll = scroll;
    GetNode().SetContentOffset(mMovement == Movement::Vertical ? Vec2{0, scroll} : Vec2{-scroll, 0});
}

void ScrollView::SetScroll(float scroll) {
    mSpeed = 0;
    mSpring.reset();
    MoveTo(scroll);
}

void ScrollView::SpringTo(float scroll, float strength) {
    mSpeed = 0;
    mSpring = {scroll, strength};
}

void ScrollView::ResetPosition() {
    SetScroll(Ends().start);
}

void ScrollView::RestrictWithinBounds() {
    SetScroll(Ends().Clamp(mScroll));
}

void ScrollView::SetProgress(float progress) {
    const Range ends = Ends();
    SetScroll(Lerp(ends.start, ends.end, Clamp01(progress)));
}

void ScrollView::OnGrab(Vec2) {
    // Setting the scroll to itself stops a glide or spring where it is.
    SetScroll(mScroll);
    mHeld = true;
}

void ScrollView::OnDrag(Vec2 worldPoint, Vec2 worldDelta) {
    const Node& node = GetNode();
    float way = Along(node.WorldToLocal(worldPoint) - node.WorldToLocal(worldPoint - worldDelta));
    if (Ends().Clamp(mScroll) != mScroll) way *= kDragPastEnd;
    // Gathers the way of all drags since the last `LateUpdate`, which turns the sum into a speed.
    mDraggedThisFrame += way;
    MoveTo(mScroll + way);
}

void ScrollView::OnDrop() {
    mHeld = false;
    // Moves nothing, but starts the spring if the speed is already low. Without it, content let go
    // at speed 0 past an end would stay there.
    Glide(0);
}

void ScrollView::OnWheel(float notches) {
    // Counting from a running spring's target lets quick notches add up.
    SpringTo(Ends().Clamp((mSpring ? mSpring->target : mScroll) - notches * kWheelStep), kSpringStrength);
}

void ScrollView::LateUpdate() {
    const float seconds = Time::RealDelta();
    if (mHeld) {
        // Averages the old speed with this frame's, so holding still halves it each frame and a
        // pause before the drop ends the throw.
        mSpeed = Lerp(mSpeed, Ratio(std::exchange(mDraggedThisFrame, 0.0f), seconds), 0.5f);
    } else if (mSpring) {
        // The exponential makes the easing independent of the frame rate; strength 13 covers about
        // a fifth of the way in 1/60 second.
        MoveTo(Lerp(mScroll, mSpring->target, 1 - std::exp(-mSpring->strength * seconds)));
        if (std::abs(mScroll - mSpring->target) < 0.5f) SetScroll(mSpring->target);
    } else if (mSpeed != 0) {
        Glide(seconds);
    }
}

void ScrollView::Glide(float seconds) {
    MoveTo(mScroll + mSpeed * seconds);
    const float inside = Ends().Clamp(mScroll);
    mSpeed *= std::exp(-(inside == mScroll ? kFriction : kFrictionPastEnd) * seconds);
    if (std::abs(mSpeed) < kSlowest) SpringTo(inside, kSpringStrength);
}
