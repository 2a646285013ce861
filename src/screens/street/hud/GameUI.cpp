/*
 * Drives the HUD of the game scene: it sets up the buttons, notes and badges, starts the timed
 * items and tracks whether the pointer belongs to the interface. GameUI_Init does the set-up and,
 * unless the tutorial takes over, passes on to RefreshUI, which starts the bus, the time mission
 * and the gift balloon and opens the popups that are due. Delayed steps go through Invoke. Update
 * watches the office's box timer and keeps muitouch current, a flag that the popup gate raises
 * too.
 */
#include "screens/street/hud/GameUI.h"

#include "engine/base/Format.h"
#include "engine/base/Logging.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/layout/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Label.h"
#include "foundation/Config.h"
#include "foundation/ConfigTable.h"
#include "foundation/Util.h"
#include "foundation/VLUtil.h"
#include "player/AttendanceManager.h"
#include "player/VLUser.h"
#include "player/tutorial/TutorialManager.h"
#include "scene/GameLayer.h"
#include "scene/touch/GiftBallon.h"
#include "scene/touch/TouchController.h"
#include "screens/progress/WealthUI.h"
#include "screens/progress/buffs/AutoTouchBuffBtn.h"
#include "screens/progress/buffs/BuffBtn.h"
#include "screens/progress/buffs/GoldEventBtn.h"
#include "screens/progress/missions/TimeMissionButton.h"
#include "screens/street/hud/BusButton.h"
#include "screens/street/hud/NewBadgeManager.h"
#include "screens/street/hud/StreetBuff.h"
#include "ui/UIManager.h"
#include "world/buildings/BuildingManager.h"
#include "world/landscapes/LandScapeManager.h"
#include "world/office/MyOfficeBoxAwardManager.h"

namespace {

constexpr int DefalutZoomSize = 2;
// After this long a sliding button comes back for what was running when the scene was left.
constexpr float kResumeDelay = 1;
// Puts the tutorial check after OpenDuePopups, which RefreshUI runs at once.
constexpr float kTutorialCheckDelay = 0.5f;

}  // namespace

REGISTER_COMPONENT(GameUI, Component);

void GameUI::Describe(Schema<GameUI>& schema) {
    DescribeGate(schema);
    schema.Field("mTouchTimeLimit", &GameUI::mTouchTimeLimit);
    schema.Field("mouseposition", &GameUI::mouseposition);
    schema.Field("mBackSprite", &GameUI::mBackSprite);
    schema.Field("debuglabel", &GameUI::debuglabel);
    schema.Field("GoldPerMin", &GameUI::GoldPerMin);
    schema.Field("mWealth", &GameUI::mWealth);
    schema.Field("mBuff", &GameUI::mBuff);
    schema.Field("mstreetbuff", &GameUI::mstreetbuff);
    schema.Field("mGusetBuff", &GameUI::mGusetBuff);
    schema.Field("mGoldbtn", &GameUI::mGoldbtn);
    schema.Field("mMyOffice", &GameUI::mMyOffice);
    schema.Field("mOfficeSkeleton", &GameUI::mOfficeSkeleton);
    schema.Field("mDavaidMission", &GameUI::mDavaidMission);
    schema.Field("mTouchController", &GameUI::mTouchController);
    schema.Field("mGiftBallon", &GameUI::mGiftBallon);
    schema.Field("mTouristBus", &GameUI::mTouristBus);
    schema.Handler("Click_UIDefault", &GameUI::Click_UIDefault);
    schema.Handler("Click_TouchController", &GameUI::Click_TouchController);
    schema.Handler("Click_DefaultZoom", &GameUI::Click_DefaultZoom);
    schema.Handler("Click_Cheat", &GameUI::Click_Cheat);
}

void GameUI::GameUI_Init() {
    // The count is static and outlives any one HUD, so set-up has to start it again from zero.
    SetFullScreenPopupCount(0);
    if (mTouchController) mTouchController->InitSetting();
    UIBackSizeAdjust();
    // The HUD is built before the scene reads the save, which a restore may have replaced.
    if (mWealth) mWealth->SetUp();
    ChangeGoldPermin();
    CheckGuestBuff();
    RefreshBuff();
    RefreshGoldEvent();
    NewBadgeManager::Instance()->Refresh();
    // A true result leaves the start of play to the tutorial: RefreshUI is skipped, so no timed
    // item starts and no due popup opens here.
    if (TutorialManager::HasInstance() && TutorialManager::Instance()->Initsetting()) return;
    RefreshUI();
}

void GameUI::RefreshUI() {
    VLUser& user = VLUser::Instance();
    if (user.isBusBuff()) {
        Invoke(&GameUI::TouristBusActive, kResumeDelay);
    } else {
        TouristBusButtonStart();
    }
    TimeMissionRefresh();
    OpenDuePopups();
    GiftBallonStart();
    RefreshMyOfficeIcon();
    Invoke(&GameUI::TutorialCheck_Invoke, kTutorialCheckDelay);
    user.SetPropertyPoint();
    user.IsStreet7RewardCheck();
}

void GameUI::OpenDuePopups() {
    // They open in the same frame, so one sound serves them all.
    bool sound = true;
    // With the offline reward and the attendance both due, the first call gets true and leaves
    // `sound` false, so the attendance opens silently. With only the attendance due, it gets true.
    if (VLUser::Instance().ValidOfflineReward() && GameLayer::Instance()->Isfirstin) {
        LogInfo("Offline valid");
        POP_OfflineReward(std::exchange(sound, false));
    }
    if (BuildingManager::Instance().Buildings().size() == 1) POP_BuildingLessWarningPopup(std::exchange(sound, false));
    if (AttendanceManager::Instance().Valid()) POP_Attendance(sound);
}

// Scales the back sprite by how much wider the screen is than the design ratio. A screen 1.5 times
// as wide in proportion gives 150; one at 0.8 times is held at 100, so the sprite never shrinks
// below its design size.
void GameUI::UIBackSizeAdjust() {
    if (!mBackSprite) return;
    constexpr float kDesignScale = 100;
    const UIManager& root = *UIManager::Instance();
    const float widening = (Screen::Size().x / Screen::Size().y) / (root.ManualWidth / root.ManualHeight);
    mBackSprite->SetScale(kDesignScale * std::max(widening, 1.0f));
}

void GameUI::RefreshMyOfficeIcon() {
    // Comes before the box count is read below, so a box made by this call already switches the
    // icon to "new".
    Refresh_CheckMyOffice();
    SetActive(mMyOffice, true);
    if (!mOfficeSkeleton) return;
    mOfficeSkeleton->Play(MyOfficeBoxAwardManager::Instance().CurrentBoxCount() > 0 ? "new" : "basic", true);
}

void GameUI::Refresh_CheckMyOffice() {
    MyOfficeBoxAwardManager& office = MyOfficeBoxAwardManager::Instance();
    // Read before the box is made, so the flag describes the state before this call. Update goes
    // on asking the timer until a later refresh finds IsCreateBox false.
    isCreateBox = office.IsCreateBox();
    if (!isCreateBox) return;
    LogInfo(Format("Next Box RemainTime = {0}", office.RemainTime()));
    office.CreateRewardBox();
}

void GameUI::ChangeGoldPermin() {
    SetText(GoldPerMin, Util::NumberSymbol(GameLayer::Instance()->Pricepermin));
}

void GameUI::CheckGuestBuff() {
    if (mGusetBuff) mGusetBuff->RefreshBuff();
}

void GameUI::RefreshBuff() {
    // SettingStreetBuff also hides its note, so a full refresh folds an open one. RefreshBuffBox
    // alone leaves it as it is.
    if (mstreetbuff) mstreetbuff->SettingStreetBuff();
    RefreshBuffBox();
}

void GameUI::RefreshBuffBox() {
    if (mBuff) mBuff->CheckBuff();
}

// Compares addresses, so a caller passes itself to stay open. Any other component folds both
// notes.
void GameUI::FoldTopNotesBesides(const Component& opened) {
    if (mstreetbuff && mstreetbuff.Get() != &opened) mstreetbuff->CloseInfo();
    if (mBuff && mBuff.Get() != &opened) mBuff->CloseBuffBox();
}

void GameUI::RefreshGoldEvent() {
    if (mGoldbtn) mGoldbtn->RefreshBuff();
}

void GameUI::TimeMission_GaugeRefresh() {
    if (mDavaidMission) mDavaidMission->RefreshGaugeTimemission();
}

void GameUI::LogMessage(std::string_view text) {
    SetText(debuglabel, text);
}

// With no new mission to wait for, the button returns after the short resume delay; otherwise it
// waits for the random time from the config table.
void GameUI::TimeMissionRefresh() {
    if (!mDavaidMission) return;
    if (!VLUser::Instance().IsCheckNewTimeMission()) return Invoke(&GameUI::DavidMissionActive, kResumeDelay);
    const int wait = ConfigTable::GetTimeMissionPop_RandomTime();
    Invoke(&GameUI::DavidMissionActive, static_cast<float>(wait));
    LogInfo(Format("TimeMission Do = {0}", wait));
}

void GameUI::DavidMissionActive() {
    if (mDavaidMission) mDavaidMission->StartButtonAnimation();
}

void GameUI::TouristBusButtonStart() {
    if (mTouristBus) mTouristBus->StartButtonInvoke();
}

void GameUI::TouristBusActive() {
    if (mTouristBus) mTouristBus->StartButtonAnimation();
}

void GameUI::GiftBallonStart() {
    const float roll = VLUtil::Randvalue();
    const float rareRate = ConfigTable::GiftBallonDefaultRareRate() + LandScapeManager::Instance().Buff_SuperGiftBox();
    // One balloon waits at a time. RefreshUI can run again while a wait is pending; the new roll
    // is then dropped, and the pending balloon and its `date` stay untouched.
    if (IsInvoking(&GameUI::GiftNormalStart) || IsInvoking(&GameUI::GiftRareStart)) {
        return LogError("Gameui:: Error Gift Invoke");
    }
    date = WallClock::Now();
    // A roll equal to the rate counts as rare: with a rate of 5, a roll of 5 gives the rare
    // balloon and a roll of 6 the normal one. The landscape bonus raises the rate and so the
    // chance of a rare one.
    Invoke(roll > rareRate ? &GameUI::GiftNormalStart : &GameUI::GiftRareStart, Config::CONST_GIFTBALLON_INTERVAL);
}

void GameUI::GiftNormalStart() {
    LogInfo("Nomal gift start " + (WallClock::Now() - date).ToString());
    if (mGiftBallon) mGiftBallon->SettingSkeleton(BallonType::Normal);
}

void GameUI::GiftRareStart() {
    LogInfo("Rare gift start " + (WallClock::Now() - date).ToString());
    if (mGiftBallon) mGiftBallon->SettingSkeleton(BallonType::Rare);
}

void GameUI::TutorialCheck_Invoke() {
    if (TutorialManager::HasInstance()) TutorialManager::Instance()->TutorialCheck();
}

void GameUI::AppearMainTutorial() {
    if (!VLUser::tutorialIsFirst) return;
    if (mTouristBus) mTouristBus->TutorialAppear();
    if (mDavaidMission) mDavaidMission->TutorialAppear();
}

// Has the same guard as AppearMainTutorial, so it must run while tutorialIsFirst is still set;
// afterwards it does nothing and the two buttons are not told to withdraw.
void GameUI::DisAppearMainTutorial() {
    if (!VLUser::tutorialIsFirst) return;
    if (mTouristBus) mTouristBus->TutorialDisAppear();
    if (mDavaidMission) mDavaidMission->TutorialDisAppear();
}

void GameUI::Click_TouchController() {
    if (mTouchController) mTouchController->Click_TouchArea();
}

void GameUI::Click_DefaultZoom() {
    GameLayer::Instance()->ZoomSetting(DefalutZoomSize);
}

void GameUI::Update() {
    // The flag comes first, so the timer is not asked while the office had no room at the last
    // refresh.
    if (isCreateBox && MyOfficeBoxAwardManager::Instance().IsCreatBoxTime()) RefreshMyOfficeIcon();
    TrackPointer();
}

// Clears muitouch on a press or release, then raises it if the front UI collider under the pointer
// is not the "DragCamera" one. In between the flag holds: a press on a button sets it, and
// dragging off onto the street finds no hit and leaves it set, so the street does not start to pan
// halfway. Releasing there clears it.
void GameUI::TrackPointer() {
    if (Input::PointerPressed() || Input::PointerReleased()) muitouch = false;
    if (Input::PointerReleased() && GameLayer::HasInstance()) GameLayer::Instance()->InitSleepTime();

    const Camera* camera = Camera::Main();
    if (!camera) return;
    const auto hits = Collider::CastPoint(camera->ScreenToWorld(Input::Pointer()), Layer::UI);
    if (hits.empty()) return;
    // This collider leaves the flag as it was, so a press that begins on it stays with the street.
    if (hits.front()->GetNode().Tag() == "DragCamera") return LogInfo("DragCamera Touch");
    muitouch = true;
}
