/*
 * Opens the popups of the game scene through one function, POPUPShow, which claims the touch,
 * plays the button sound, dims or hides the street as the type demands and then shows or queues
 * the popup. OnPopupRemoved takes the dimming or hiding back by looking up the same type lists.
 * The openers pick a type, pack their arguments into the data object for that popup and pass the
 * callbacks on. A few, such as POP_GoldLack and POP_SleepMode, show something other than a popup
 * and bypass the gate.
 */
#include "engine/base/Logging.h"
#include "engine/layout/Schema.h"
#include "player/VLUser.h"
#include "player/tutorial/TutorialManager.h"
#include "scene/GameLayer.h"
#include "screens/progress/awards/AwardPopup.h"
#include "screens/progress/office/RankUpPopup.h"
#include "screens/progress/shop/ShopPopup.h"
#include "screens/progress/shop/WealthLackPopup.h"
#include "screens/street/buildings/BuildingInfoPopup.h"
#include "screens/street/buildings/BuildingPopup.h"
#include "screens/street/buildings/BuildingSlotOpenPopup.h"
#include "screens/street/hud/BusButton.h"
#include "screens/street/hud/GameUI.h"
#include "screens/street/hud/TouristBusPopup.h"
#include "screens/street/landscapes/DecorationPopup.h"
#include "screens/street/landscapes/LandScapeDetailPopup.h"
#include "screens/street/landscapes/LandScapePopup.h"
#include "screens/street/landscapes/RemoveDecoration.h"
#include "screens/street/map/BuyStreetPopup.h"
#include "ui/alerts/AlertManager.h"
#include "ui/alerts/CommonIndicatorManager.h"
#include "ui/sound/SoundController.h"
#include "world/buildings/Building.h"

namespace {

constexpr bool kSilent = false;

// Asked both when a popup opens and when it is removed. The two answers must agree for a type, or
// BGactiveNum drifts and the background stays on or goes too early.
bool IsDimming(PopupType type) {
    using enum PopupType;
    constexpr PopupType kTypes[] = {AutoTouchPopup, BuildingPopup, BuildingSlotOpenPopup,
                                    GoldEventPopup, MissionPopup,  StreetOpenPopup};
    return std::ranges::count(kTypes, type) > 0;
}

}  // namespace

// The handlers registered here take no arguments. Openers that need some get a wrapper, as
// Click_AttendacePOP passes `sound` as true to POP_Attendance.
void GameUI::DescribeGate(Schema<GameUI>& schema) {
    schema.Field("PopupBG", &GameUI::PopupBG);
    schema.Handler("Click_PlayerInfo", &GameUI::Click_PlayerInfo);
    schema.Handler("POP_BuildingBook", &GameUI::POP_BuildingBook);
    schema.Handler("Click_AttendacePOP", &GameUI::Click_AttendacePOP);
    schema.Handler("POP_DecorationPopBtn", &GameUI::POP_DecorationPopBtn);
    schema.Handler("POP_GoldEventpopup", &GameUI::POP_GoldEventpopup);
    schema.Handler("Click_StreetInformation", &GameUI::Click_StreetInformation);
    schema.Handler("Click_MissionBtn", &GameUI::Click_MissionBtn);
    schema.Handler("Click_MyOffice", &GameUI::Click_MyOffice);
    schema.Handler("Click_SettingPopoup", &GameUI::Click_SettingPopoup);
    schema.Handler("Click_ShopPopup", &GameUI::Click_ShopPopup);
    schema.Handler("Click_StarterPackage", &GameUI::Click_StarterPackage);
    schema.Handler("Click_MapPopup", &GameUI::Click_MapPopup);
}

// Shares no type with the IsDimming list, so a popup either hides the street or dims it. Both
// POPUPShow and OnPopupRemoved rely on this answer.
bool GameUI::IsFullScreenPop(PopupType type) {
    using enum PopupType;
    constexpr PopupType kTypes[] = {BasicGachaPopup, MyOfficePopup,  RareGachaPopup,
                                    ShopPopup,       StreetMapPopup, TouristBusPopup};
    return std::ranges::count(kTypes, type) > 0;
}

// The sound, the dimming and the full-screen count take effect at the call, even for a queued
// popup that shows later. `data`, `ok` and `cancel` are moved on and may be null. A null result
// does not by itself mean failure, since queued popups return it too.
PopupUI* GameUI::POPUPShow(PopupType type, PopupDataPtr data, Action ok, Action cancel, bool sound, bool queued) {
    // Holds until TrackPointer sees the next press or release, so the street does not pan under
    // the touch that opened the popup.
    muitouch = true;
    if (sound) SoundController::Instance().EffectMainBTN();
    if (IsDimming(type)) PopupBGActive();
    if (IsFullScreenPop(type)) {
        SetFullScreenPopupCount(FullScreenPopupCount() + 1);
        if (GameLayer::HasInstance()) GameLayer::Instance()->TurnOffGameCamera();
    }
    if (!queued) return PopupUI::ShowPopup(type, std::move(data), std::move(ok), std::move(cancel));
    PopupUI::ShowQueuePopup(type, std::move(data), std::move(ok), std::move(cancel));
    return nullptr;
}

// Expects the type that was given to POPUPShow. It can be called for any type, because each half
// checks its own list.
void GameUI::OnPopupRemoved(PopupType type) {
    if (IsFullScreenPop(type) && GameLayer::HasInstance()) GameLayer::Instance()->TurnOnGameCamera();
    PopupBGDeactive(type);
}

// A count and not a switch, because dimming popups can overlap: two open make 2, closing one
// leaves 1 and the background stays, and closing the other gives 0 and hides it.
void GameUI::PopupBGActive() {
    ++BGactiveNum;
    SetActive(PopupBG, IsBackPopup());
}

void GameUI::PopupBGDeactive(PopupType type) {
    // Keeps the count from going below zero and lets popups that never dimmed pass without
    // touching it.
    if (!IsBackPopup() || !IsDimming(type)) return;
    if (--BGactiveNum == 0) LogInfo("POPUP BG DeActive");
    SetActive(PopupBG, IsBackPopup());
}

// Unlike the other two lacks this opens no popup: a warning text appears with the fail sound, and
// the tutorial step for too little gold is requested.
void GameUI::POP_GoldLack() {
    LogInfo("Gold Lack");
    SoundController::Instance().EffectFailBTN();
    AlertManager::Instance()->ShowWarningText(AlertManager::WaringType::GoldLack);
    TutorialManager::DoTutorialTypes(TutorialType::GoldLess);
}

void GameUI::POP_DiaLack() {
    LogInfo("Dia Lack");
    POPUPShow(PopupType::WealthLackPopup, std::make_shared<WealthLackPopupData>(WealthLackType::Dia), nullptr, nullptr,
              kSilent);
}

// Uses the same popup type as POP_DiaLack; only the value in the data tells the two cases apart.
void GameUI::POP_BothLack() {
    POPUPShow(PopupType::WealthLackPopup, std::make_shared<WealthLackPopupData>(WealthLackType::Both), nullptr, nullptr,
              kSilent);
}

void GameUI::POP_Building(int slotIndex, BuildingSlotLocateDir direction) {
    POPUPShow(PopupType::BuildingPopup, std::make_shared<BuildingPopupData>(slotIndex, direction));
}

void GameUI::POP_BuildingBook() {
    POPUPShow(PopupType::BuildingGuideBookPopup);
}

// `closeAction` travels inside the data, since the gate itself carries only `ok` and `cancel`.
void GameUI::POP_BuildInfo(Building* building, Action cancel, Action closeAction) {
    POPUPShow(PopupType::BuildingInfoPopup, std::make_shared<BuildingInfoPopupData>(building, std::move(closeAction)),
              nullptr, std::move(cancel));
}

void GameUI::POP_BuildingLessWarningPopup(bool sound) {
    POPUPShow(PopupType::BuildingLessWarningPopup, nullptr, nullptr, nullptr, sound);
}

void GameUI::POP_BuildingSlotOpenPopup(Action onShown, Action cancel) {
    // With another popup on the stack this one waits its turn; with an empty stack it opens at
    // once. `onShown` goes into the data, `cancel` through the gate.
    const bool queued = !PopupUI::popupStack().empty();
    POPUPShow(PopupType::BuildingSlotOpenPopup, std::make_shared<BuildingSlotOpenPopupData>(std::move(onShown)),
              nullptr, std::move(cancel), true, queued);
}

void GameUI::POP_DiaSlotBuyPop(Action ok) {
    POPUPShow(PopupType::DiaSlotBuyPopup, nullptr, std::move(ok));
}

void GameUI::POP_ConstructionReducePopup(Building* building, Action ok) {
    POPUPShow(PopupType::ConstructionTimeReducePopup, std::make_shared<PopupData_ContainBuilding>(building),
              std::move(ok));
}

void GameUI::POP_Remodeling(Building* building, Action ok) {
    constexpr int kLastGradeToRemodel = 4;
    // Grade 4 leads to RemodelingMaxPopup and grade 3 to RemodelingPopup. A null building is not
    // dereferenced here and takes the ordinary popup, with the null passed on in its data.
    const bool toTop = building && building->GradeLevel() == kLastGradeToRemodel;
    POPUPShow(toTop ? PopupType::RemodelingMaxPopup : PopupType::RemodelingPopup,
              std::make_shared<PopupData_ContainBuilding>(building), std::move(ok));
}

void GameUI::POP_RemodelingPreview(PopupDataPtr data) {
    POPUPShow(PopupType::RemodelingPreviewPopup, std::move(data));
}

void GameUI::POP_DemoltionPopup(Building* building, Action ok) {
    POPUPShow(PopupType::DemolitionPopup, std::make_shared<PopupData_ContainBuilding>(building), std::move(ok));
}

void GameUI::POP_DecorationPopup(LandScapeSlot* slot, Action cancel) {
    POPUPShow(PopupType::DecorationPopup, std::make_shared<DecorationPopupData>(slot), nullptr, std::move(cancel));
}

// Opens the same popup as POP_DecorationPopup but with null data, so DecorationPopup cannot count
// on being given a slot.
void GameUI::POP_DecorationPopBtn() {
    POPUPShow(PopupType::DecorationPopup);
}

void GameUI::POP_LandScapePopup(const LandScapeData* row) {
    POPUPShow(PopupType::LandScapePopup, std::make_shared<LandScapePopupData>(row));
}

void GameUI::POP_LandScapeDetailPopup(LandScape* landscape, LandScapeSlot* slot, Action ok, Action refresh) {
    POPUPShow(PopupType::LandScapeDetailPopup,
              std::make_shared<LandScapeDetailPopupData>(slot, landscape, std::move(refresh)), std::move(ok));
}

void GameUI::POP_RemoveLandScape(LandScape* landscape, Action ok) {
    POPUPShow(PopupType::RemoveDecorationPopup, std::make_shared<RemoveDecorationPopupData>(landscape), std::move(ok));
}

void GameUI::POP_BasicGacha(PopupDataPtr data) {
    POPUPShow(PopupType::BasicGachaPopup, std::move(data));
}

void GameUI::POP_RareGacha(PopupDataPtr data) {
    POPUPShow(PopupType::RareGachaPopup, std::move(data));
}

// The result type is in neither list, so it changes no count and leaves the camera alone.
void GameUI::POP_ResultPop(PopupDataPtr data, Action cancel) {
    POPUPShow(PopupType::ResultGachaPopup, std::move(data), nullptr, std::move(cancel));
}

void GameUI::POP_StreetMapPOP() {
    POPUPShow(PopupType::StreetMapPopup);
}

void GameUI::POP_BuyStreetPopup(const StreetData* street) {
    POPUPShow(PopupType::BuyStreetPopup, std::make_shared<BuyStreetPopupData>(street));
}

void GameUI::POP_StreetOpen() {
    POPUPShow(PopupType::StreetOpenPopup);
}

void GameUI::POP_InformationPopup() {
    POPUPShow(PopupType::InformationPopup);
}

void GameUI::POP_TouristPop(BusButton* button) {
    POPUPShow(PopupType::TouristBusPopup, std::make_shared<TouristBusPopupData>(button));
}

// Gives the popup the HUD's own bus button; POP_TouristPop takes one from its caller.
void GameUI::Click_TouristButPopup() {
    POP_TouristPop(mTouristBus);
}

void GameUI::Click_MyOffice() {
    POPUPShow(PopupType::MyOfficePopup);
}

void GameUI::POP_PropertyRanking() {
    POPUPShow(PopupType::PropertyRankingPopup);
}

void GameUI::POP_CalculatePopup() {
    POPUPShow(PopupType::CalculatePropertyPopup);
}

// Both parameters are int, so swapping them would still compile; the previous rank goes first.
void GameUI::POP_RankUpPOP(int previous, int rank) {
    POPUPShow(PopupType::RankUpPopup, std::make_shared<RankUpPopupData>(previous, rank));
}

void GameUI::POP_ReBirth() {
    POPUPShow(PopupType::ReBirthPopup);
}

void GameUI::POP_ReBirthSuccess() {
    POPUPShow(PopupType::ReBirthSuccessPopup);
}

void GameUI::POP_Award(Award* award, Action cancel) {
    POPUPShow(PopupType::AwardPopup, std::make_shared<AwardPopupData>(award), nullptr, std::move(cancel));
}

void GameUI::Click_PlayerInfo() {
    POPUPShow(PopupType::PlayerInfoPopup);
}

void GameUI::POP_RewardPOPUP(PopupDataPtr data, Action ok, bool sound) {
    POPUPShow(PopupType::RewardPopup, std::move(data), std::move(ok), nullptr, sound);
}

void GameUI::POP_Street7Reward(PopupDataPtr data) {
    POPUPShow(PopupType::Street7RewardPopup, std::move(data), nullptr, nullptr, kSilent);
}

void GameUI::POP_GiftRewardPopup(PopupDataPtr data) {
    POPUPShow(PopupType::GiftRewardPopup, std::move(data));
}

void GameUI::POP_OfflineReward(bool sound) {
    // When the tutorial takes the callback, nothing opens now. The callback calls this method
    // again, so the question is asked afresh. It holds `this`, so the HUD must still exist when it
    // runs, and a copy of `sound`, so the choice made by OpenDuePopups is kept.
    if (TutorialManager::DeferToEnd("offline reward", [this, sound] { POP_OfflineReward(sound); })) return;
    POPUPShow(PopupType::OfflineRewardPopup, nullptr, nullptr, nullptr, sound);
}

void GameUI::POP_Wow(PopupDataPtr data) {
    POPUPShow(PopupType::WowPopup, std::move(data));
}

void GameUI::POP_OOPS(PopupDataPtr data) {
    POPUPShow(PopupType::OOPSPopup, std::move(data));
}

void GameUI::POP_Attendance(bool sound) {
    POPUPShow(PopupType::AttendancePopup, nullptr, nullptr, nullptr, sound);
}

void GameUI::POP_MissionPOPup() {
    POPUPShow(PopupType::MissionPopup);
}

void GameUI::POP_MissionFailedPop() {
    POPUPShow(PopupType::TimeMissionFailedPopup);
}

// Keeps to one shop: while it is open, a request only raises OnShopTab with the wanted tab and
// skips the gate, so the full-screen count rises once. IsOpenShop has to be lowered when the shop
// closes, or later requests would raise the event and open nothing.
void GameUI::POP_ShopPop(int tab) {
    if (IsOpenShop) return OnShopTab(tab);
    // The flag follows the result, so a shop that could not be made does not block the next try.
    // Only the Packages tab, which Click_ShopPopup asks for, plays the button sound.
    IsOpenShop = POPUPShow(PopupType::ShopPopup, std::make_shared<ShopPopupData>(tab), nullptr, nullptr,
                           tab == ShopTab::Packages) != nullptr;
}

void GameUI::Click_ShopPopup() {
    LogInfo("ShopPopup");
    POP_ShopPop(ShopTab::Packages);
}

void GameUI::Click_StarterPackage() {
    POPUPShow(PopupType::StarterPackagePopup);
}

void GameUI::POP_GoldEventpopup() {
    POPUPShow(PopupType::GoldEventPopup);
}

void GameUI::POP_AUTOTOUCH(Action ok) {
    POPUPShow(PopupType::AutoTouchPopup, nullptr, std::move(ok));
}

void GameUI::POP_Setting() {
    POPUPShow(PopupType::SettingPopup);
}

void GameUI::POP_Upload(Action ok) {
    POPUPShow(PopupType::UploadPopup, nullptr, std::move(ok));
}

void GameUI::POP_DownLoad(Action ok) {
    POPUPShow(PopupType::DownloadPopup, nullptr, std::move(ok));
}

void GameUI::POP_Credit() {
    POPUPShow(PopupType::CreditPopup);
}

void GameUI::POP_Synop() {
    POPUPShow(PopupType::SynopsisPopup);
}

void GameUI::POP_Review() {
    const VLUser& user = VLUser::Instance();
    // Opens unless both flags are set: one true and one false still shows the popup, and two true
    // show nothing.
    if (!user.ReviewPopView() || !user.ReviewWebView()) POPUPShow(PopupType::ReviewPopup);
}

void GameUI::POP_QuitPop() {
    POPUPShow(PopupType::QuitPopup);
}

// Goes past the gate, so it neither raises muitouch nor changes a count.
void GameUI::POP_SleepMode() {
    CommonIndicatorManager::ShowSleep();
}

void GameUI::POP_IOSADPOP() {
    CommonIndicatorManager::Hide();
    POPUPShow(PopupType::iOSADPopup);
}

void GameUI::HelpPinchPopup(Action ok) {
    // Outside a tutorial `ok` is dropped without being called, so a caller must not depend on it
    // to continue.
    if (!TutorialManager::IsTutorial) return;
    POPUPShow(PopupType::HelpPinchPopup, nullptr, std::move(ok), nullptr, kSilent);
}
