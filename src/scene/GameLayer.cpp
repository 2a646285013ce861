/*
 * Starts the street scene and keeps its scene-wide timers. InitGame loads the player's data,
 * dresses the selected street, places the camera, refreshes the guests and sets up the interface,
 * in that order. From then on Update adds up the idle and review times, while a repeating call
 * measures the income once a minute and tells the listeners of OnGoldPermin. A scene change loads
 * in the background and is held back until a short pause is over. The camera's limits are left to
 * ExpandCameraScript, and the count of full-screen popups is kept in GameUI.
 */
#include "scene/GameLayer.h"

#include <cmath>

#include "engine/base/Logging.h"
#include "engine/base/Prefs.h"
#include "engine/base/Time.h"
#include "engine/host/Host.h"
#include "engine/layout/Schema.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Config.h"
#include "foundation/Util.h"
#include "foundation/util/Widgets.h"
#include "platform/Reporting.h"
#include "player/VLUser.h"
#include "scene/camera/ExpandCameraScript.h"
#include "scene/camera/SwipeCameraMove.h"
#include "scene/guests/GuestManager.h"
#include "screens/street/hud/GameUI.h"
#include "services/InternetProbe.h"
#include "services/NotificationManager.h"
#include "services/ads/AdvertisementManager.h"
#include "ui/alerts/CommonIndicatorManager.h"
#include "ui/sound/SoundController.h"
#include "ui/sound/SoundManager.h"
#include "world/buildings/BuildingManager.h"
#include "world/streets/StreetManager.h"

REGISTER_COMPONENT(GameLayer, Component);

namespace {

constexpr int kFrameRate = 60;
constexpr float kMinute = 60;
constexpr float kSceneChangePause = 1;

}  // namespace

void GameLayer::Describe(Schema<GameLayer>& schema) {
    schema.Field("IngameCamera", &GameLayer::IngameCamera);
    schema.Field("mSwipeCamera", &GameLayer::mSwipeCamera);
    schema.Field("mCameraController", &GameLayer::mCameraController);
    schema.Field("mBackImages", &GameLayer::mBackImages);
    schema.Field("mSkyImage", &GameLayer::mSkyImage);
    schema.Field("mSun", &GameLayer::mSun);
    schema.Field("GrassImages", &GameLayer::GrassImages);
    schema.Field("RoadImages", &GameLayer::RoadImages);
    schema.Field("mTrees", &GameLayer::mTrees);
    schema.Field("mFilter", &GameLayer::mFilter);
}

// The static lives inside the function, so it is built on the first call, whoever makes it, and
// listeners share one event whichever GameLayer is alive.
Event<>& GameLayer::OnGoldPermin() {
    static Event<> measured;
    return measured;
}

void GameLayer::InitGame() {
    // A scale of 0 carried over from before would freeze game time in the new scene.
    if (Time::Scale() == 0) Time::SetScale(1);
    TheHost().targetFrameRate = kFrameRate;
    TheHost().keepScreenAwake = true;

    Prefs::SetInt(Config::SAVE_FIRST_ENTER_GAME_KEY, 1);
    // The exchange hands back the scene the player was in before and records Game in the same
    // step: coming from Game gives false, from another scene true.
    Isfirstin = std::exchange(VLUser::Scene, Scene::Game) != Scene::Game;
    VLUser::isEnterGame = true;

    SoundManager::instance().init();
    VLUser::LoadStaticDatas();
    NotificationManager::Instance().ClearDueTimes();
    VLUser::Instance().LoadDatas();
    VLUser::Instance().SaveStartTime();
    AnalyticsLogEvent(Analytics::kLoginEvent);
    AdvertisementManager::Instance()->InitRewardADList();

    SelectStreetSetting();
    CameraEndPositionRefresh();
    GuestManager::Instance()->Refresh();
    GameUI::Instance()->GameUI_Init();
    // A repeated InitGame must not start a second timer. The first measurement comes a full minute
    // after the start.
    if (!IsInvoking(&GameLayer::Invoke_GoldPerMinRefresh)) {
        InvokeRepeating(&GameLayer::Invoke_GoldPerMinRefresh, kMinute, kMinute);
    }
}

void GameLayer::SelectStreetSetting() {
    Street* street = StreetManager::Instance().SelectStreet();
    if (!street) return;
    if (street->IsFirst) GreetFirstVisit(*street);
    SoundController::Instance().BGMPlay_On(street->Data()->StreetBGM);
    Dress(*street->Data());
}

// The flag is cleared and saved before a popup opens, so the greeting does not return if the game
// is closed meanwhile. On the first street a popup needs at least one sale: with a SellCount of 0
// none is shown.
void GameLayer::GreetFirstVisit(Street& street) {
    street.IsFirst = false;
    StreetManager::Instance().SaveStreetData();
    if (street.Id() != StreetManager::kFirstStreet) {
        GameUI::Instance()->POP_StreetOpen();
        GameUI::Instance()->POP_Review();
    } else if (VLUser::Instance().SellCount() > 0) {
        GameUI::Instance()->POP_ReBirthSuccess();
    }
}

// Sprite names follow from the street's data: id 3 gives the trees deco_tree_3, and the sun's name
// is that of its SunType in lower case.
void GameLayer::Dress(const StreetData& street) {
    Util::SetUISpriteFileName(mSkyImage, street.SkyImageName, false);
    Util::SetUISpriteFileName(mSun, ToLower(NameOf(street.SunType)), true);
    for (Sprite* back : mBackImages) Util::SetUISpriteFileName(back, street.BackImageName, true);
    for (Sprite* tree : mTrees) Util::SetUISpriteFileName(tree, "deco_tree_" + std::to_string(street.id), true);
    for (Sprite* grass : GrassImages) SetColor(grass, Util::HexColorChange(street.GrassColorHex));
    for (Sprite* road : RoadImages) SetColor(road, Util::HexColorChange(street.RoadColorHex));
    SetEnabled(mFilter, street.id == StreetManager::kLastStreet);
}

void GameLayer::SceneLoad(std::string sceneName) {
    StartRoutine(LoadAsyncScene(sceneName.empty() ? "Game" : std::move(sceneName)));
}

// The name is taken by value because the routine outlives the call that starts it.
Routine GameLayer::LoadAsyncScene(std::string sceneName) {
    const auto load = Scenes::LoadAsync(std::move(sceneName));
    // Holds the loaded scene back, so that the old one stays up through the pause.
    load->allowActivation = false;
    while (load->progress < ::SceneLoad::kReady) co_await NextFrame{};
    co_await RealSeconds{kSceneChangePause};
    if (CommonIndicatorManager::IsShowIndicator()) CommonIndicatorManager::Hide();
    load->allowActivation = true;
}

void GameLayer::CheckInterNetState(std::function<void(bool)> done) {
    StartRoutine(checkInternetConnection(std::move(done)));
}

void GameLayer::CameraEndPositionRefresh() {
    if (mCameraController) mCameraController->BaseCameraPosition();
}

void GameLayer::TurnOffGameCamera() {
    SetEnabled(IngameCamera, false);
}

// TurnOffGameCamera leaves the count alone, so it has to be raised by whoever opens a popup. With
// a count of 2, the first close brings it to 1 and the camera stays off; the second brings it to 0
// and turns it on.
void GameLayer::TurnOnGameCamera() {
    GameUI::SetFullScreenPopupCount(GameUI::FullScreenPopupCount() - 1);
    if (GameUI::FullScreenPopupCount() == 0) SetEnabled(IngameCamera, true);
}

void GameLayer::ZoomSetting(int size) {
    IngameCamera->SetOrthographicSize(static_cast<float>(size));
    // The limits depend on the size, so they are applied again after it changes.
    if (mCameraController) mCameraController->checkZoomCameraPosition();
}

// Only the origin is tested: a wide node whose origin lies outside the grown view counts as unseen
// even if a part of it shows.
bool GameLayer::IsVisibleToCamera(const Node& target, float margin) const {
    return IngameCamera->View().Grown(margin).Contains(target.ToRoot().origin);
}

void GameLayer::Invoke_GoldPerMinRefresh() {
    LogInfo("Invoke_GoldPerMinRefresh ");
    // Rounded down, so 12.9 becomes 12, and stored before the event fires so that listeners read
    // the new value.
    Pricepermin = ToInt64(std::floor(BuildingManager::Instance().GetRealtimeAllGoldPerMin()));
    OnGoldPermin()();
}

void GameLayer::Update() {
    // Time spent in the tutorial counts toward neither timer.
    if (VLUser::tutorialIsFirst) return;
    if (VLUser::Instance().SleepModeEnable()) RunSleepTimer();
    if (!VLUser::Instance().ReviewPopView()) RunReviewTimer();
}

// Nothing is added while sleep mode is on, and the counter goes back to 0 as it begins, so the
// next sleep needs the full CONST_SLEEP_TIME again.
void GameLayer::RunSleepTimer() {
    if (GameUI::Instance()->IsSleepMode) return;
    m_Sleeptime += Time::Delta();
    if (m_Sleeptime < Config::CONST_SLEEP_TIME) return;
    GameUI::Instance()->POP_SleepMode();
    InitSleepTime();
    LogInfo("Sleep Mode");
}

void GameLayer::RunReviewTimer() {
    m_ReviewTime += Time::Delta();
    if (m_ReviewTime > Config::CONST_REVIEW_POP_VIEW) GameUI::Instance()->POP_Review();
}
