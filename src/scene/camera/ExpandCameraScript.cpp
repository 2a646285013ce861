/*
 * Computes how far the street camera may travel and moves it within that range. Positions are
 * layout units with 0 at the panel's centre, and the limits are worked out anew on each call from
 * the zoom, the window's shape and the number of slots. Most moves end in MoveTo, which sets the
 * position first and then shifts the skyline by the ratio that follows from it.
 */
#include "scene/camera/ExpandCameraScript.h"

#include "engine/layout/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Grid.h"
#include "player/VLUser.h"
#include "scene/camera/SwipeCameraMove.h"

REGISTER_COMPONENT(ExpandCameraScript, Component);

namespace {

constexpr float kStartSize = 1.4f;
constexpr float kSlotWidth = 640;

Size2D DesignSizeTimes(float factor) {
    return {Screen::kDesignSize.x * factor, Screen::kDesignSize.y * factor};
}

}  // namespace

void ExpandCameraScript::Describe(Schema<ExpandCameraScript>& schema) {
    schema.Field("ingameCamera", &ExpandCameraScript::ingameCamera);
    schema.Field("inGamePanel", &ExpandCameraScript::inGamePanel);
    schema.Field("mEndPostion", &ExpandCameraScript::mEndPostion);
    schema.Field("mContainer", &ExpandCameraScript::mContainer);
    schema.Field("DragSpeed", &ExpandCameraScript::DragSpeed);
}

void ExpandCameraScript::OnCreate() {
    // The limits scale with this size, so it has to be set before the first of them is computed.
    ingameCamera->SetOrthographicSize(kStartSize);
}

void ExpandCameraScript::Start() {
    // Not sooner: a tall window resizes the view while the scene is built, when there is no street to measure yet.
    Screen::Resized().Add(this, &ExpandCameraScript::checkZoomCameraPosition);
}

void ExpandCameraScript::BaseCameraPosition() {
    MoveTo({MinX(), 0});
    if (mEndPostion) mEndPostion->SetPosition({StreetEnd(), 0});
}

void ExpandCameraScript::CameraForceMove(int slotnum, BuildingSlotLocateDir dir) {
    // Drops a drag or glide in progress, which would otherwise pull the camera away from the slot
    // again.
    if (auto* swipe = GetNode().Get<SwipeCameraMove>()) swipe->InitPosition();
    const float rowShift = dir == BuildingSlotLocateDir::Bottom ? 0 : 0.5f;
    MoveTo({getCameraLimitMinPosition(static_cast<float>(slotnum) + rowShift).x, 0});
}

void ExpandCameraScript::checkZoomCameraPosition() {
    const Vec2 position = GetNode().Position();
    // The lower limit of y is applied last, so it wins when the view is taller than the panel.
    MoveTo({WithinLimits(position.x), std::max(getCameraLimitMinPosition(0).y, std::min(0.0f, position.y))});
}

Vec2 ExpandCameraScript::getCameraLimitMinPosition(float slotnum) const {
    const Size2D half = getZoomHalfCameraPixelsScreenSize();
    // Slot 2 has its middle at 2.5 * 640 = 1600 units from the panel's left edge. For 0 the
    // distance is half a view, which puts the view's edge on the panel's edge.
    const float fromStart = slotnum > 0 ? (slotnum + 0.5f) * kSlotWidth : half.width;
    return Vec2{fromStart + PlusX(), half.height} - inGamePanel->Size() * 0.5f;
}

Vec2 ExpandCameraScript::getMaxBuildingPosition() const {
    return {StreetEnd() - getZoomHalfCameraPixelsScreenSize().width - PlusX(), 0};
}

float ExpandCameraScript::StreetEnd() const {
    // Ten slots on a panel 10000 units wide end at 6400 - 5000 = 1400.
    return VLUser::Instance().GetMaxCameraSlotPositionCount() * kSlotWidth - inGamePanel->Size().x * 0.5f;
}

float ExpandCameraScript::WithinLimits(float x) const {
    // The left limit wins when the view is wider than the street.
    return std::max(MinX(), std::min(getMaxBuildingPosition().x, x));
}

void ExpandCameraScript::MoveTo(Vec2 position) {
    GetNode().SetPosition(position);
    MoveBGobject(GetRatioCamera());
}

float ExpandCameraScript::GetRatioCameraMaxslot() const {
    return Ratio(GetNode().Position().x - MinX(), getMaxBuildingPosition().x - MinX());
}

float ExpandCameraScript::GetRatioCamera() const {
    // The range runs from MinX to its mirror image, whatever the number of slots. With a MinX of
    // -800, an x of 200 is 1000 of 1600 units along, or 0.625.
    return Ratio(GetNode().Position().x - MinX(), -2 * MinX());
}

float ExpandCameraScript::PlusX() const {
    // Half the view's height times the surplus in aspect ratio: a window of 2.0 against a design
    // of 1.5, with a half height of 400, adds 200 units a side. A narrower window adds 0.
    return std::max(Screen_rate() - UI_rate(), 0.0f) * getZoomHalfCameraPixelsScreenSize().height;
}

float ExpandCameraScript::Screen_rate() const {
    return Screen::Size().x / Screen::Size().y;
}

float ExpandCameraScript::UI_rate() const {
    return Screen::kDesignSize.x / Screen::kDesignSize.y;
}

Size2D ExpandCameraScript::getCameraPixelsScreenSize() const {
    return DesignSizeTimes(1);
}

Size2D ExpandCameraScript::getHalfCameraPixelsScreenSize() const {
    return DesignSizeTimes(0.5f);
}

Size2D ExpandCameraScript::getZoomCameraPixelsScreenSize() const {
    return DesignSizeTimes(ingameCamera->OrthographicSize());
}

Size2D ExpandCameraScript::getZoomHalfCameraPixelsScreenSize() const {
    return DesignSizeTimes(0.5f * ingameCamera->OrthographicSize());
}

void ExpandCameraScript::MoveBGobject(float ratio) {
    if (!mContainer) return;
    // The container slides left by up to one grid cell: a cell 400 wide at a ratio of 0.5 gives an
    // x of -200. Without a Grid both ends are 0 and it stays put.
    mContainer->SetX(Lerp(GetBGMoveObjectMinValue(*mContainer), GetBGMoveObjectMaxValue(*mContainer), ratio));
}

float ExpandCameraScript::GetBGMoveObjectMaxValue(const Node& container) const {
    const auto* grid = container.Get<Grid>();
    return grid ? -grid->cell.x : 0;
}

void ExpandCameraScript::SliderCameraMove(float value) {
    // Only sideways: the lower limit of y would drop the street out of the picture at the slider's left end.
    CameraSwipe(Lerp(MinX(), getMaxBuildingPosition().x, value));
}

void ExpandCameraScript::DragCamera(float deltaX) {
    CameraSwipe(GetNode().Position().x + DragSpeed * deltaX);
}

void ExpandCameraScript::CameraSwipe(float x) {
    MoveTo({WithinLimits(x), 0});
}

void ExpandCameraScript::MoveTouch() {
    if (Input::PointerPressed()) {
        toucholdPos = GetNode().Position();
        touchpanOrigin = Input::Pointer();
    }
    if (!Input::PointerHeld()) return;
    // Measured from the press and not from the last frame, so rounding does not add up over a long
    // drag.
    const float x = toucholdPos.x - (Input::Pointer() - touchpanOrigin).x;
    GetNode().SetPosition({std::max(MinX(), std::min(-MinX(), x)), 0});
}
