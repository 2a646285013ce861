#pragma once

#include <string>
#include <vector>

#include "foundation/UI_Singleton.h"
#include "scene/LogEventName.h"

class Camera;
class ColorFilter;
class ExpandCameraScript;
class ShopData;
class Sprite;
class Street;
class SwipeCameraMove;
struct StreetData;

// The root of the game scene: it starts the game, dresses the street, and runs the timers of the whole scene.
class GameLayer final : public UI_Singleton<GameLayer> {
public:
    static void Describe(Schema<GameLayer>& schema);

    // Fires when `Pricepermin` has been measured anew.
    static Event<>& OnGoldPermin();

    void InitGame();
    // Greets a first visit, and gives the scene the music and the look of the selected street.
    void SelectStreetSetting();
    // Replaces the scene after a second of real time, and takes down the busy indicator.
    void SceneLoad(std::string sceneName = {});
    void CheckInterNetState(std::function<void(bool)> done);

    void CameraEndPositionRefresh();
    // A full-screen popup opens, and one closes.
    void TurnOffGameCamera();
    void TurnOnGameCamera();
    void ZoomSetting(int size);
    // Whether the node's origin is in the street camera's view, or within `margin` layout units of it.
    bool IsVisibleToCamera(const Node& target, float margin = 0) const;

    void InitSleepTime() { m_Sleeptime = 0; }
    int64_t TotalGoldPerMin() const { return Pricepermin; }
    void Invoke_GoldPerMinRefresh();

    // These need no scene.
    static void AnalyticsLogEvent(LogEventName name);
    static void AnalyticsLogEvent(LogEventName prefix, int number);
    static void AnalyticsLogEvent(std::string_view name);
    static void LogEvent_Build(int buildingId);
    static void LogEvent_SellStreet(int rebirths);
    static void LogEvent_BuyStreet(int streetId);
    static void LogEvnet_BuildingUpgrade(int grade);
    // Reports the highest milestone that the property has passed since the last report.
    static void LogEvent_Property(int value);
    static void LogEvent_Purchase(const ShopData* offer);

    void Start() override { InitGame(); }
    void Update() override;

    Ref<Camera> IngameCamera;
    Ref<SwipeCameraMove> mSwipeCamera;
    Ref<ExpandCameraScript> mCameraController;
    // The seconds since a finger was last lifted.
    float m_Sleeptime = 0;
    // The gold that guests paid in the last whole minute.
    int64_t Pricepermin = 0;
    // The player came from another scene, and not from another street.
    bool Isfirstin = false;

private:
    void GreetFirstVisit(Street& street);
    void Dress(const StreetData& street);
    void RunSleepTimer();
    void RunReviewTimer();
    Routine LoadAsyncScene(std::string sceneName);

    std::vector<Ref<Sprite>> mBackImages;
    Ref<Sprite> mSkyImage;
    Ref<Sprite> mSun;
    std::vector<Ref<Sprite>> GrassImages;
    std::vector<Ref<Sprite>> RoadImages;
    std::vector<Ref<Sprite>> mTrees;
    Ref<ColorFilter> mFilter;
    float m_ReviewTime = 0;
};
