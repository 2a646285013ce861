/*
 * Shows a stat's level, value and price, and turns taps and holds into purchases. Click_Upgrade
 * buys one level, while Update watches the pressed flag and starts DoUpgrade for a hold; both go
 * through BuyLevel, which pays, raises, saves and redraws. Seat and wait levels open with the
 * price level, so the price line fires OnUpgrade to make the other lines redraw. InitSetting must
 * come before the calls that read the building.
 */
#include "screens/street/buildings/BuildingStatCell.h"

#include "engine/base/Immortal.h"
#include "engine/base/Logging.h"
#include "engine/base/Time.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/ConfigTable.h"
#include "foundation/Util.h"
#include "foundation/util/Widgets.h"
#include "player/VLUser.h"
#include "player/Wealth.h"
#include "player/missions/MissionManager.h"
#include "player/tutorial/TutorialManager.h"
#include "screens/street/buildings/BuildingInfoPopup.h"
#include "screens/street/buildings/BuildingLooks.h"
#include "screens/street/hud/GameUI.h"
#include "ui/localisation/LangPack.h"
#include "ui/sound/SoundController.h"
#include "ui/widgets/AlignTools.h"
#include "world/buildings/BuildingManager.h"

REGISTER_COMPONENT(BuildingStatCell, CellObject);

namespace {

enum StatLabel : size_t { c_level, c_current, c_next };

constexpr float kIconScale = 0.8f;
// Each such stretch of a hold takes as much off the time between two repeats.
constexpr float kHoldStep = 0.35f;
// A floor is needed because 0.3 less another step would be negative.
constexpr float kFastestRepeat = 0.1f;

std::string_view IconOf(BuildStat stat) {
    switch (stat) {
        case BuildStat::Seat: return "icon_building_info_2";
        case BuildStat::Wait: return "icon_building_info_3";
        default: return "icon_building_info_4";
    }
}

std::string TitleOf(BuildStat stat) {
    return LangPack::Get(Building::GetStatLangCode(stat));
}

}  // namespace

void BuildingStatCell::Describe(Schema<BuildingStatCell>& schema) {
    schema.Field("StatType", &BuildingStatCell::StatType);
    schema.Field("LockMaxLabel", &BuildingStatCell::LockMaxLabel);
    schema.Field("LockConditionLabel", &BuildingStatCell::LockConditionLabel);
    schema.Field("mActiveStat", &BuildingStatCell::mActiveStat);
    schema.Field("mDeActiveObj", &BuildingStatCell::mDeActiveObj);
    schema.Field("mDeActiveValue", &BuildingStatCell::mDeActiveValue);
    schema.Field("mArrow", &BuildingStatCell::mArrow);
    schema.Field("mValueRow", &BuildingStatCell::mValueRow);
    schema.Field("mButtonTransform", &BuildingStatCell::mButtonTransform);
    schema.Field("mUpgradeSkeletonPrefab", &BuildingStatCell::mUpgradeSkeletonPrefab);
    schema.Handler("OnPressed_Upgrade", &BuildingStatCell::OnPressed_Upgrade);
    schema.Handler("OnPressedExit", &BuildingStatCell::OnPressedExit);
}

Event<>& BuildingStatCell::OnUpgrade() {
    // A local type gives the event an instance that no other use of Immortal shares.
    struct Upgraded : Event<> {};
    return Immortal<Upgraded>();
}

void BuildingStatCell::OnEnable() {
    OnUpgrade().Add(this, &BuildingStatCell::OnPriceUpgraded);
}

void BuildingStatCell::OnDisable() {
    OnUpgrade().Remove(this);
}

void BuildingStatCell::InitSetting(Building& building, BuildingInfoPopup& popup) {
    mbuilding = &building;
    m_popup = &popup;
    Util::SetUISpriteFileName(m_ChangeUI, IconOf(StatType), true);
    if (m_ChangeUI) m_ChangeUI->GetNode().SetScale(kIconScale);
    SetText(m_Title, TitleOf(StatType));
    SettingObj();
    if (StatType == BuildStat::Price) {
        TutorialManager::TutorialAddEventAction(QuestType::BuildingUpgrade, 2, this, &BuildingStatCell::Click_Upgrade);
    }
}

bool BuildingStatCell::IsAtCap() const {
    switch (StatType) {
        case BuildStat::Price: return mbuilding->IsMaxEnchantPrice();
        case BuildStat::Seat: return mbuilding->IsMaxEnchantSeat();
        case BuildStat::Wait: return mbuilding->IsMaxEnchantWait();
        default: return false;
    }
}

// Seat and wait need a price level that is a multiple of their own next level: with a factor of 5,
// going from level 2 to 3 needs price level 15. Price needs 0, so only its cap holds it back.
int BuildingStatCell::NeededPriceLevel() const {
    const int nextLevel = mbuilding->GetLevel(StatType) + 1;
    switch (StatType) {
        case BuildStat::Seat: return ConfigTable::SeatToGoldTimes() * nextLevel;
        case BuildStat::Wait: return ConfigTable::WaitingToGoldTimes() * nextLevel;
        default: return 0;
    }
}

// A line without a building counts as locked, and testing that first keeps the other two tests
// from reading a null pointer.
bool BuildingStatCell::CheckLock() const {
    return !mbuilding || IsAtCap() || mbuilding->GetPriceEnchantLevel() < NeededPriceLevel();
}

int64_t BuildingStatCell::GetEnchantCost() const {
    return mbuilding->GetEnchanCost(StatType);
}

int BuildingStatCell::GetCurrentValue() const {
    return mbuilding->GetCurrentValue(StatType);
}

// A stat at its grade's cap has levels beyond it only after a remodel, so the line offers none.
int BuildingStatCell::GetNextValue() const {
    return IsAtCap() ? -1 : mbuilding->GetNextValue(StatType);
}

std::string BuildingStatCell::CostText() const {
    return Util::NumberSymbol(GetEnchantCost(), true);
}

void BuildingStatCell::SettingObj() {
    // A line is open, at its cap, or waiting for the price level. The cap also counts as a lock,
    // so it is taken out here, or a finished line would show both labels.
    const bool waiting = CheckLock() && !IsAtCap();
    SetActive(mActiveStat, !CheckLock());
    SetActive(LockMaxLabel, IsAtCap());
    SetActive(LockConditionLabel, waiting);
    SetActive(mDeActiveObj, waiting);
    if (waiting) {
        SetText(mDeActiveValue, CostText());
        SetText(LockConditionLabel, LangPack::Get("Building_Lock_Des", TitleOf(BuildStat::Price), NeededPriceLevel()));
    }
    CellObject::SettingObj();
}

void BuildingStatCell::StatSetting() {
    // GetNextValue gives -1 at the cap, which hides the arrow and the next value and adds the MAX
    // mark.
    const bool hasNext = GetNextValue() >= 0;
    const std::string current = Util::NumberSymbol(GetCurrentValue());
    SetText(Stat(c_level), BuildingLooks::LevelText(mbuilding->GetLevel(StatType)));
    SetText(Stat(c_current), hasNext ? current : Format("[FFD252]{0} (MAX)", current));
    SetActive(mArrow, hasNext);
    SetActive(Stat(c_next), hasNext);
    if (hasNext) SetText(Stat(c_next), Util::NumberSymbol(GetNextValue()));
    Realign(mValueRow);

    // A negative cost is not a price to show, so the button keeps the text it had.
    if (GetEnchantCost() < 0) return;
    SetText(mValue, CostText());
    if (m_UnLockObj) Realign(m_UnLockObj->GetBelow<AlignTools>());
}

void BuildingStatCell::Click_Upgrade() {
    LogInfo("Upgrade ");
    // The click that ends a hold may come when the hold has already reached the cap.
    if (!CheckLock()) BuyLevel();
}

void BuildingStatCell::Click_Buy() {
    LogInfo("Buy");
}

void BuildingStatCell::Click_Info() {
    LogInfo("info");
}

bool BuildingStatCell::BuyLevel() {
    // Payment comes first, so a refusal leaves the level, the missions and the save untouched. The
    // false it returns also tells DoUpgrade to end the hold.
    if (!Wealth::Instance().UseGold(GetEnchantCost())) {
        GameUI::Instance()->POP_GoldLack();
        LogInfo(Format("Gold is Less = {0}", StatType));
        return false;
    }
    SoundController::Instance().EffectMainBTN();
    mbuilding->EnChantUpgrade(StatType);
    VLUser::Instance().SetTimeMissionValue(TimeMissionType::UpgradeBuilding, 1);
    MissionManager::Instance().AddValue(MissionType::UpgradeBuilding, 1);
    // The gold is stored already, so the level must not wait for the end of a hold.
    BuildingManager::Instance().SaveBulidingData();
    UpgradeSetting(true);
    return true;
}

void BuildingStatCell::UpgradeSetting(bool upgraded) {
    SettingObj();
    // The other lines redraw at even price levels: going from 3 to 4 fires the event, going from 4
    // to 5 does not.
    if (StatType == BuildStat::Price && mbuilding->GetPriceEnchantLevel() % 2 == 0) OnUpgrade()();
    m_popup->UpgradeStat(StatType, upgraded);
    if (upgraded) m_popup->PlayUpgradeEffect(mUpgradeSkeletonPrefab, mButtonTransform);
}

void BuildingStatCell::OnPriceUpgraded() {
    // The price line must stay out, or at an even level its own UpgradeSetting would fire the
    // event again without end.
    if (mbuilding && StatType != BuildStat::Price) UpgradeSetting(false);
}

void BuildingStatCell::Update() {
    // A release clears the time, so a press of up to 0.35 seconds starts no routine and leaves the
    // purchase to the click.
    time = isPressedUpgrade ? time + Time::Delta() : 0;
    if (time <= kHoldStep) return;
    time = 0;
    // Starting from 1, the pace goes to 0.65, 0.3 and then 0.1 seconds, where it stays.
    speed = std::max(speed - kHoldStep, kFastestRepeat);
    // A running routine reads speed anew at each wait, so a quicker pace needs no second one.
    if (!isDoUpgrade) StartRoutine(DoUpgrade());
}

Routine BuildingStatCell::DoUpgrade() {
    isDoUpgrade = true;
    while (isPressedUpgrade && !CheckLock()) {
        // Lack of gold counts as a release, so the loop ends after this wait, unless the button is
        // pressed again, and the gold popup does not return at each repeat.
        if (!BuyLevel()) OnPressedExit();
        co_await Seconds{speed};
    }
    OnPressedExit();
    isDoUpgrade = false;
}
