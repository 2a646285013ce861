/*
 * Turns the engine's pause, resume and quit into saves, notifications and rewards. Pause stores
 * the play and clears the offline reward flag; Resume puts back wiped preferences, resumes the
 * timed missions, refreshes the slots and offers the reward, which sets the flag again. A first
 * play left in mid-tutorial is wiped rather than stored, and its copy lives in memory alone, so
 * only a resume within the same process can restore it.
 */
#include "ui/AppLifecycle.h"

#include <limits>

#include "engine/base/Immortal.h"
#include "engine/base/Logging.h"
#include "engine/base/Prefs.h"
#include "engine/scene/Engine.h"
#include "foundation/Config.h"
#include "platform/Reporting.h"
#include "platform/devices/WindowPlace.h"
#include "player/AttendanceManager.h"
#include "player/DestoryTimeStorageManager.h"
#include "player/RecordManager.h"
#include "player/VLUser.h"
#include "player/Wealth.h"
#include "player/missions/MissionManager.h"
#include "player/shop/ShopStorageManager.h"
#include "player/tutorial/TutorialManager.h"
#include "scene/effects/SkeletonAnimController.h"
#include "scene/effects/SkeletonEffectManager.h"
#include "screens/street/hud/GameUI.h"
#include "services/NotificationManager.h"
#include "ui/alerts/CommonIndicatorManager.h"
#include "ui/localisation/LangPack.h"
#include "ui/sound/SoundController.h"
#include "ui/sound/SoundManager.h"
#include "world/buildings/BuildingManager.h"
#include "world/buildings/BuildingSlotManager.h"
#include "world/landscapes/LandScapeManager.h"
#include "world/landscapes/LandScapeSlotManager.h"
#include "world/office/MyOfficeBoxAwardManager.h"
#include "world/streets/StreetManager.h"

namespace {

// A first play that is left before its tutorial ends starts over, unless the player comes back to this very run.
class FirstPlayWipe {
public:
    // Both the story flag and the full copy are read before `DeleteAll`, since `Undo` has no other
    // source. Each call replaces the copy, so an `Undo` belongs between two wipes.
    void Wipe(bool keepStorySeen) {
        const int storySeen = Prefs::GetInt(Config::SAVE_FIRST_TITLE);
        LogInfo("Delete playerpref");
        mWiped = Prefs::All();
        Prefs::DeleteAll();
        if (keepStorySeen) Prefs::SetInt(Config::SAVE_FIRST_TITLE, storySeen);
        // The window's place outlives the wipe. Keys that were never stored are skipped, and
        // values are read from the copy, which stays whole for `Undo`.
        for (const std::string_view key : WindowPlace::Keys()) {
            if (const auto kept = mWiped.find(key); kept != mWiped.end()) Prefs::Set(key, kept->second);
        }
    }

    // The exchange empties the member before the loop writes anything, so a second call, or a
    // resume with no wipe before it, changes nothing. Keys written since the wipe stay unless the
    // copy holds them too.
    void Undo() {
        for (auto& [key, value] : std::exchange(mWiped, {})) Prefs::Set(key, std::move(value));
    }

private:
    PrefMap mWiped;
};

// The flag is set even when no popup opens; `Pause` clears it for the next absence.
void OfferOfflineReward(GameUI& hud) {
    VLUser& user = VLUser::Instance();
    if (VLUser::Scene == Scene::Game && user.ValidOfflineReward()) hud.POP_OfflineReward(/*sound=*/true);
    user.IsGetOfflineReward = true;
}

}  // namespace

void AppLifecycle::StorePlay() {
    VLUser& user = VLUser::Instance();
    // Runs before the choice below, so whatever it puts in the preferences is part of the copy
    // that a wipe takes.
    if (user.MaySave()) user.SavePauseTimeMission();
    if (VLUser::tutorialIsFirst && user.HoldsSave()) {
        // The story flag survives the wipe unless `totalinit` is set.
        Immortal<FirstPlayWipe>().Wipe(!user.totalinit);
    } else if (user.HoldsSave()) {
        // After the developer panel's wipe only the moment of leaving is stored; the other two then store nothing.
        user.SaveQuitTime();
        user.SaveTotalTime();
        user.SaveGuestSatisFaction();
    }
}

void AppLifecycle::Pause() {
    NotificationManager::Instance().ScheduleLocalNotification();
    // Outside the game there is no play to store, but the notifications above are scheduled all
    // the same.
    if (!VLUser::isEnterGame) return;
    StorePlay();
    VLUser::Instance().IsGetOfflineReward = false;
}

void AppLifecycle::Resume() {
    // Comes first, so that every later step reads the restored preferences and not the wiped ones.
    Immortal<FirstPlayWipe>().Undo();
    if (VLUser::isEnterGame) VLUser::Instance().ResumeTimeMission();
    if (BuildingSlotManager::HasInstance()) BuildingSlotManager::Instance()->Refresh();
    if (LandScapeSlotManager::HasInstance()) LandScapeSlotManager::Instance()->Refresh();
    NotificationManager::Instance().CancelAllLocalNotification();
    if (GameUI::HasInstance()) {
        GameUI::Instance()->RefreshMyOfficeIcon();
        OfferOfflineReward(*GameUI::Instance());
    }
    ReportActivation();
}

void AppLifecycle::Quit() {
    NotificationManager::Instance().ScheduleLocalNotification();
    // The player left at the pause. Storing the play again would rob them of the time away since.
    if (VLUser::isEnterGame && !Engine::IsPaused()) StorePlay();
}

// While the service is not initialised, `ActivateApp` is handed to `Initialize` as its callback
// instead of being called here.
void AppLifecycle::ReportActivation() {
    if (Social::IsInitialized()) return Social::ActivateApp();
    Social::Initialize(Social::ActivateApp);
}

void AppLifecycle::StartAnew() {
    // Drops the copy of wiped preferences. Otherwise the next `Resume` would write the earlier
    // run's values into the new one.
    Immortal<FirstPlayWipe>() = {};
    VLUser::Scene = Scene::None;
    VLUser::isEnterGame = false;
    VLUser::tutorialIsFirst = false;
    TutorialManager::IsTutorial = false;
    TutorialManager::IsNextstreet = false;
    VLUser::Renew();
    Wealth::Renew();
    StreetManager::Renew();
    BuildingManager::Renew();
    LandScapeManager::Renew();
    RecordManager::Renew();
    MissionManager::Renew();
    AttendanceManager::Renew();
    ShopStorageManager::Renew();
    MyOfficeBoxAwardManager::Renew();
    DestoryTimeStorageManager::Renew();
    NotificationManager::Renew();
    SoundController::Renew();
    SoundManager::Renew();
    SkeletonAnimController::Renew();
    SkeletonEffectManager::Renew();
    // Whatever an earlier run still showed went with its nodes.
    CommonIndicatorManager::Hide(std::numeric_limits<int>::max());
    // To be read in the language of the save in use.
    LangPack::Unload();
}
