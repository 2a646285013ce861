/*
 * Gives developers buttons that change wealth, landscapes, records, time and guests through the
 * same managers the game uses. The handlers are bound by name in `Describe` and mostly stand
 * alone. The exception is the gold rate label: `RefreshGoldPerSec` fills it on request, before it
 * is toggled, and whenever the building popup closes. `Click_InitPrefs` is the drastic one, as it
 * wipes the stored preferences and quits the game.
 */
#include "screens/progress/CheatObj.h"

#include "engine/base/Logging.h"
#include "engine/base/Prefs.h"
#include "engine/base/Time.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "foundation/Util.h"
#include "platform/Settings.h"
#include "player/RecordManager.h"
#include "player/VLUser.h"
#include "player/Wealth.h"
#include "scene/GameLayer.h"
#include "scene/guests/GuestManager.h"
#include "screens/progress/buffs/ManagementPopup.h"
#include "screens/street/buildings/BuildingInfoPopup.h"
#include "screens/street/hud/GameUI.h"
#include "ui/alerts/AlertManager.h"
#include "ui/alerts/CommonIndicatorManager.h"
#include "world/buildings/BuildingManager.h"
#include "world/landscapes/LandScapeManager.h"
#include "world/streets/StreetManager.h"

REGISTER_COMPONENT(CheatObj, Component);

void CheatObj::Describe(Schema<CheatObj>& schema) {
    schema.Field("mOpener", &CheatObj::mOpener);
    schema.Field("mGoldPerSecDefault", &CheatObj::mGoldPerSecDefault);
    schema.Field("FrameCheck", &CheatObj::FrameCheck);
    schema.Handler("Click_Gold", &CheatObj::Click_Gold);
    schema.Handler("Click_Dia", &CheatObj::Click_Dia);
    schema.Handler("VIPGachaAdd", &CheatObj::VIPGachaAdd);
    schema.Handler("Click_GoldZero", &CheatObj::Click_GoldZero);
    schema.Handler("Click_DiaZero", &CheatObj::Click_DiaZero);
    schema.Handler("GachaTicketZero", &CheatObj::GachaTicketZero);
    schema.Handler("GetLandScapeAll", &CheatObj::GetLandScapeAll);
    schema.Handler("LandScapeLevel99", &CheatObj::LandScapeLevel99);
    schema.Handler("Click_PropertyPointUp", &CheatObj::Click_PropertyPointUp);
    schema.Handler("TimeScaleChange", &CheatObj::TimeScaleChange);
    schema.Handler("OnGuestCount", &CheatObj::OnGuestCount);
    schema.Handler("IsAutoCheatMode", &CheatObj::IsAutoCheatMode);
    schema.Handler("NextStreetForeMove", &CheatObj::NextStreetForeMove);
    schema.Handler("GoldPerSecActive", &CheatObj::GoldPerSecActive);
    schema.Handler("RefreshGoldPerSec", &CheatObj::RefreshGoldPerSec);
    schema.Handler("Click_fps", &CheatObj::Click_fps);
    schema.Handler("Click_InitPrefs", &CheatObj::Click_InitPrefs);
    schema.Handler("Click_Management", &CheatObj::Click_Management);
    schema.Handler("Click_Open", &CheatObj::Click_Open);
    schema.Handler("Click_Close", &CheatObj::Click_Close);
}

void CheatObj::OnCreate() {
    // Without the setting the button that opens the panel is hidden.
    SetActive(mOpener, Settings::GetBool("developer_panel"));
}

void CheatObj::Start() {
    // Upgrades made in the popup can change the rate, so the label is refreshed when it closes.
    // The event is static and can outlive this panel, which is why `OnDestroy` must remove the
    // handler.
    BuildingInfoPopup::OnClose().Add(this, &CheatObj::RefreshGoldPerSec);
}

void CheatObj::OnDestroy() {
    BuildingInfoPopup::OnClose().Remove(this);
}

void CheatObj::Click_Gold() {
    Wealth::Instance().AddGold(100'000'000'000);
}

void CheatObj::Click_Dia() {
    constexpr int diaadd = 220;
    Wealth::Instance().AddDiamond(diaadd);
}

void CheatObj::VIPGachaAdd() {
    Wealth::Instance().AddTicket(1000);
}

void CheatObj::Click_GoldZero() {
    // Spends exactly the current balance, so the payment is covered and leaves 0.
    Wealth::Instance().UseGold(Wealth::Instance().Gold());
}

void CheatObj::Click_DiaZero() {
    // The balance is wider than the `int` that is passed on, so one click removes at most
    // 2,147,483,647: from 3,000,000,000 there remain 852,516,353, and a second click clears them.
    Wealth::Instance().UseDiamond(ClampToInt(Wealth::Instance().Diamond()));
}

void CheatObj::GachaTicketZero() {
    Wealth::Instance().UseTicket(ClampToInt(Wealth::Instance().VipGachaTicket()));
}

void CheatObj::GetLandScapeAll() {
    // Saved once after the loop rather than for each row.
    for (const LandScapeData& row : LandScapeTable::Datas()) LandScapeManager::Instance().AddLandScape(row);
    LandScapeManager::Instance().SaveLandScapeData();
}

void CheatObj::LandScapeLevel99() {
    // Taken by reference, because a copy would lose the new level. The level comes from
    // `kMaxLevel`, whatever the handler's name says, and only landscapes already owned are raised.
    for (LandScape& owned : LandScapeManager::Instance().LandScapes()) owned.SetEnchantLevel(LandScape::kMaxLevel);
    LandScapeManager::Instance().SaveLandScapeData();
}

void CheatObj::Click_PropertyPointUp() {
    // The record is raised first, since `SetPropertyPoint` is given no amount of its own.
    RecordManager::Instance().Add(RecordType::PropertyPoint, 1'000'000);
    VLUser::Instance().SetPropertyPoint();
}

void CheatObj::TimeScaleChange() {
    // Switches between frozen and normal speed. Any scale other than 1 goes to 1 first, so 0.5
    // becomes 1 and the next click gives 0.
    Time::SetScale(Time::Scale() == 1 ? 0 : 1);
}

void CheatObj::OnGuestCount() {
    onGuest = !onGuest;
    GuestManager::Instance()->GuestCountCheat = onGuest ? 3 : 1;
}

void CheatObj::IsAutoCheatMode() {
    // `TouchController` reads this flag each frame and taps by itself while it is set.
    GameUI::Instance()->IsAutoCheatTouch = !GameUI::Instance()->IsAutoCheatTouch;
}

void CheatObj::NextStreetForeMove() {
    // Shown before the move is tried. On success it is left up while the scene loads; on failure
    // it is hidden and a warning appears.
    CommonIndicatorManager::Show();
    if (StreetManager::Instance().NextStreetMove()) return GameLayer::Instance()->SceneLoad();
    CommonIndicatorManager::Hide(1);
    AlertManager::Instance()->ShowErrorWarningText("ERROR = 400");
}

void CheatObj::GoldPerSecActive() {
    // The text is renewed before the label is shown, so it does not appear with an old number.
    RefreshGoldPerSec();
    SetActive(mGoldPerSecDefault, !IsActive(mGoldPerSecDefault));
}

void CheatObj::RefreshGoldPerSec() {
    SetText(mGoldPerSecDefault,
            Util::NumberSymbol(ToInt64(BuildingManager::Instance().GetBuildingGoldPerSecDefault())));
}

void CheatObj::Click_fps() {
    SetActive(FrameCheck, !IsActive(FrameCheck));
}

void CheatObj::Click_InitPrefs() {
    LogInfo("PlayeraPref All Clear");
    // The wipe comes before the two buff times are saved, as it would otherwise delete what they
    // store in the preferences.
    Prefs::DeleteAll();
    VLUser& user = VLUser::Instance();
    user.SaveAutoTouchTime(0);
    user.SaveBusBuffTime(0);
    user.totalinit = true;
    // No guest may pay into the emptied save in what is left of this frame.
    SetActive(GuestManager::Instance(), false);
    Engine::RequestQuit();
}

void CheatObj::Click_Management() {
    ManagementPopup::Open();
}

void CheatObj::Click_Open() {
    GetNode().SetActive(true);
}

void CheatObj::Click_Close() {
    GetNode().SetActive(false);
}
