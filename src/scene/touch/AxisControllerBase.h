#pragma once

#include "engine/base/Event.h"
#include "scene/camera/CustomTouchInfo.h"

class Camera;

// Turns a finger into a joystick axis and four-way swipes, and sends "TouchBegan" and "TouchEnd" to the node under it.
class AxisControllerBase : public Component {
public:
    static void Describe(Schema<AxisControllerBase>& schema);

    Event<Vec2> OnAxisMove;
    Event<Vec2> OnSwipe;

    float AxisX() const { return mAxis.x; }
    float AxisY() const { return mAxis.y; }
    void SetAxisX(float value) { mAxis.x = value; }
    void SetAxisY(float value) { mAxis.y = value; }
    // The first finger's record; null before the set-up.
    CustomTouchInfo* touchInfo() { return touchInfos.empty() ? nullptr : &touchInfos.front(); }
    void SetTouchInfo(const CustomTouchInfo& info);

    // Maps the size of a value from `min`..`max` to 0..1 and keeps its sign.
    static float RangeAdjust(float val, float min, float max);
    static float GetSign(float value) { return value < 0 ? -1 : 1; }

    void OnCreate() override { _Init(); }
    void Update() override;
    void LateUpdate() override;

protected:
    virtual void _Init();
    // The node in front at a screen point, or null.
    virtual Node* _Raycast(Vec2 point) const;
    virtual void _ComputeInput();
    virtual bool _AvailableTouch(Vec2 /*point*/) const { return true; }
    void _CheckInput();
    // Feeds the first record from the mouse instead.
    void _CheckInput_Editor();

private:
    void EndTouch(CustomTouchInfo& record);
    void CheckSwipe(const CustomTouchInfo& record);
    Vec2 AnalyzeSwipe() const;
    void CheckMove() { OnAxisMove(axisDir); }

    bool checkMultiTouch = false;
    float SwipeCheckTime = 0.2f;
    float AxisSensitivity = 1;
    float MaxinumAxisDistance = 1;
    float MinimumSwipeDistance = 0.025f;
    Vec2 rangeMin{0.2f};
    Vec2 rangeMax{1};
    Ref<Camera> TouchCamera;
    bool useLateStep = false;
    float cameraWidth = 680;
    float cameraHeight = 1136;
    float scaleFactor = 1;
    std::vector<CustomTouchInfo> touchInfos;
    Vec2 axisDir{0};
    Vec2 mAxis{0};
};
