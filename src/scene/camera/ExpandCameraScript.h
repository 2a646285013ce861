#pragma once

#include <array>

#include "foundation/Size2D.h"
#include "scene/camera/CustomTouchInfo.h"
#include "world/buildings/BuildingTypes.h"

class Camera;

// Keeps the street camera between the two ends of the street, and slides the skyline along with it.
class ExpandCameraScript final : public Component {
public:
    enum class TouchMode { Normal, None };

    static void Describe(Schema<ExpandCameraScript>& schema);

    // Puts the camera at the start of the street, and the end marker at its end.
    void BaseCameraPosition();
    // Shows a building slot, even if that takes the camera past its right limit.
    void CameraForceMove(int slotnum, BuildingSlotLocateDir dir);
    // Brings the camera back within its limits, which follow the zoom and the window.
    void checkZoomCameraPosition();

    // The camera's place for a slot; 0 gives its lower limits.
    Vec2 getCameraLimitMinPosition(float slotnum) const;
    Vec2 getMaxBuildingPosition() const;
    // From 0 to 1: between the two limits, and across the whole panel.
    float GetRatioCameraMaxslot() const;
    float GetRatioCamera() const;

    // What a window wider than the design adds to each side of the view.
    float PlusX() const;
    float Screen_rate() const;
    float UI_rate() const;
    Size2D getCameraPixelsScreenSize() const;
    Size2D getHalfCameraPixelsScreenSize() const;
    Size2D getZoomCameraPixelsScreenSize() const;
    Size2D getZoomHalfCameraPixelsScreenSize() const;

    void MoveBGobject(float ratio);
    float GetBGMoveObjectMinValue(const Node&) const { return 0; }
    float GetBGMoveObjectMaxValue(const Node& container) const;

    // The inverse of `GetRatioCameraMaxslot`.
    void SliderCameraMove(float value);
    void DragCamera(float deltaX);
    void CameraSwipe(float x);
    // One frame of dragging at a unit a pixel.
    void MoveTouch();
    void _CheckMultiInput() { TrackFingers(m_currentTouchInfos); }
    void _CheckInput_Editor() { TrackMouse(m_currentTouchInfos[0]); }
    TouchMode touchMode() const { return TouchMode::Normal; }

    void OnCreate() override;
    void Start() override;

    std::array<CustomTouchInfo, 2> m_currentTouchInfos;

private:
    float MinX() const { return getCameraLimitMinPosition(0).x; }
    float StreetEnd() const;
    float WithinLimits(float x) const;
    void MoveTo(Vec2 position);

    Ref<Camera> ingameCamera;
    Ref<Node> inGamePanel;
    Ref<Node> mEndPostion;
    Ref<Node> mContainer;
    float DragSpeed = 1000;
    Vec2 toucholdPos{0};
    Vec2 touchpanOrigin{0};
};
