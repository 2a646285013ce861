/*
 * Turns touches into a two-way axis, events for the node under the finger, and swipes. _Init must
 * size the records first. Update copies the touches into touchInfos, and _ComputeInput acts on
 * them there or in LateUpdate: ended records are closed first, then a single record still in use
 * either picks a node or pushes the axis. A record whose visited flag is false is free for a new
 * finger.
 */
#include "scene/touch/AxisControllerBase.h"

#include "engine/base/Format.h"
#include "engine/base/Logging.h"
#include "engine/base/Time.h"
#include "engine/input/Collider.h"
#include "engine/layout/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

REGISTER_COMPONENT(AxisControllerBase, Component);

void AxisControllerBase::Describe(Schema<AxisControllerBase>& schema) {
    schema.Field("checkMultiTouch", &AxisControllerBase::checkMultiTouch);
    schema.Field("SwipeCheckTime", &AxisControllerBase::SwipeCheckTime);
    schema.Field("AxisSensitivity", &AxisControllerBase::AxisSensitivity);
    schema.Field("MaxinumAxisDistance", &AxisControllerBase::MaxinumAxisDistance);
    schema.Field("MinimumSwipeDistance", &AxisControllerBase::MinimumSwipeDistance);
    schema.Field("rangeMin", &AxisControllerBase::rangeMin);
    schema.Field("rangeMax", &AxisControllerBase::rangeMax);
    schema.Field("TouchCamera", &AxisControllerBase::TouchCamera);
    schema.Field("useLateStep", &AxisControllerBase::useLateStep);
    schema.Field("cameraWidth", &AxisControllerBase::cameraWidth);
    schema.Field("cameraHeight", &AxisControllerBase::cameraHeight);
}

void AxisControllerBase::SetTouchInfo(const CustomTouchInfo& info) {
    if (!touchInfos.empty()) touchInfos.front() = info;
}

float AxisControllerBase::RangeAdjust(float val, float min, float max) {
    const float size = std::abs(val);
    if (size < min) return 0;
    return GetSign(val) * (size >= max ? 1 : (size - min) / (max - min));
}

void AxisControllerBase::Update() {
    _CheckInput();
    if (!useLateStep) _ComputeInput();
}

void AxisControllerBase::LateUpdate() {
    if (useLateStep) _ComputeInput();
}

void AxisControllerBase::_Init() {
    touchInfos.assign(checkMultiTouch ? 2 : 1, {});
    axisDir = Vec2{0};
    // A screen of 640 by 720 with a camera size of 1280 by 720 gives 0.5; the 1 keeps larger
    // screens from raising the factor further.
    scaleFactor = std::min({Screen::Size().x / cameraWidth, Screen::Size().y / cameraHeight, 1.0f});
}

Node* AxisControllerBase::_Raycast(Vec2 point) const {
    if (!TouchCamera) return nullptr;
    // The order sets the priority: a hit on the UI layer hides whatever lies at that point in the
    // other two.
    for (const Layer layer : {Layer::UI, Layer::InGame, Layer::Default}) {
        if (!TouchCamera->Shows(layer)) continue;
        const auto hits = Collider::CastPoint(TouchCamera->ScreenToWorld(point), layer);
        if (!hits.empty()) return &hits.front()->GetNode();
    }
    return nullptr;
}

void AxisControllerBase::_CheckInput() {
    const auto touches = Input::Touches();
    if (touches.empty() && !checkMultiTouch) return;
    if (checkMultiTouch && touches.size() <= 1) touchInfos.back().Reset();

    for (const Touch& touch : touches) {
        // A finger keeps its record by id. A new one gets a free record only when it begins at an
        // allowed point; if it is refused then, its later phases are ignored too.
        auto record = std::ranges::find(touchInfos, touch.fingerId, &CustomTouchInfo::fingerId);
        if (record == touchInfos.end() && touch.phase == TouchPhase::Began && _AvailableTouch(touch.position)) {
            record = std::ranges::find(touchInfos, false, &CustomTouchInfo::visited);
        }
        if (record != touchInfos.end()) record->Set(touch);
    }
    for (size_t i = 0; i < touchInfos.size(); ++i) {
        CustomTouchInfo& record = touchInfos[i];
        // A finger that is gone from the touches without an end phase is dropped here, with no
        // TouchEnd and no swipe.
        if (!record.visited || std::ranges::count(touches, record.fingerId, &Touch::fingerId) > 0) continue;
        record.Reset();
        LogError(checkMultiTouch ? Format("LostTouchInfo_{0}", i) : "LostTouchInfo");
    }
}

void AxisControllerBase::_CheckInput_Editor() {
    CustomTouchInfo& record = touchInfos.front();
    // The pointer plays a finger: Began when first held at an allowed point, Moved while held,
    // Ended on release.
    if (record.visited) {
        record.DebugSet(Input::PointerHeld() ? TouchPhase::Moved : TouchPhase::Ended, Input::Pointer());
    } else if (Input::PointerHeld() && _AvailableTouch(Input::Pointer())) {
        record.DebugSet(TouchPhase::Began, Input::Pointer());
    }
}

void AxisControllerBase::_ComputeInput() {
    for (CustomTouchInfo& record : touchInfos) {
        if (record.visited && !record.Active()) EndTouch(record);
    }
    // With two fingers down, neither picks a node or moves the axis.
    if (std::ranges::count(touchInfos, true, &CustomTouchInfo::visited) != 1) return;

    CustomTouchInfo& record = *std::ranges::find(touchInfos, true, &CustomTouchInfo::visited);
    if (record.phase == TouchPhase::Began) {
        record.pickObject = _Raycast(record.startPos);
        if (record.pickObject) record.pickObject->Send("TouchBegan");
    } else if (&record == touchInfo()) {
        const Vec2 pushed = axisDir + record.deltaPos * Time::Delta() * AxisSensitivity * scaleFactor;
        // Limits the length and not each component: a push of (60, 80) with a limit of 50 becomes
        // (30, 40).
        axisDir = MoveTowards(Vec2{0}, pushed, MaxinumAxisDistance);
        for (const int i : {0, 1})
            mAxis[i] = RangeAdjust(Ratio(axisDir[i], MaxinumAxisDistance), rangeMin[i], rangeMax[i]);
        CheckMove();
    }
}

void AxisControllerBase::EndTouch(CustomTouchInfo& record) {
    // TouchEnd goes out only when the finger is lifted over the node where it began.
    if (Node* picked = record.pickObject; picked && picked == _Raycast(record.currentPos)) picked->Send("TouchEnd");
    if (&record == touchInfo()) axisDir = mAxis = Vec2{0};
    CheckSwipe(record);
    record.Reset();
}

void AxisControllerBase::CheckSwipe(const CustomTouchInfo& record) {
    const float seconds = record.endTime - record.startTime;
    if (seconds <= 0 || seconds >= SwipeCheckTime) return;
    if (const Vec2 direction = AnalyzeSwipe(); direction != Vec2{0}) OnSwipe(direction);
}

Vec2 AxisControllerBase::AnalyzeSwipe() const {
    Vec2 best{0};
    if (!TouchCamera) return best;
    const CustomTouchInfo& record = touchInfos.front();
    // The distance is judged in world units, but the direction below in screen units.
    const Vec2 inWorld = TouchCamera->ScreenToWorld(record.currentPos) - TouchCamera->ScreenToWorld(record.startPos);
    if (glm::length(inWorld) < MinimumSwipeDistance) return best;

    const Vec2 way = record.currentPos - record.startPos;
    for (const Vec2 direction : {Vec2{0, 1}, Vec2{0, -1}, Vec2{-1, 0}, Vec2{1, 0}}) {
        // For (-40, 10) the best goes from (0, 1) with 10 to (-1, 0) with 40. On a tie the earlier
        // direction stays, so (30, 30) gives (0, 1).
        if (glm::dot(way, direction) > glm::dot(way, best)) best = direction;
    }
    return best;
}
