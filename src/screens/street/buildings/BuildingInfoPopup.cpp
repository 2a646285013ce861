/*
 * Shows a building's picture, stats, grade and progress, and carries out its remodel or demolition
 * once confirmed. SetPopupInfo takes the building from the popup data and draws everything; after
 * a purchase, UpgradeStat redraws the stat and the progress. When all three stats reach their cap
 * below the top grade, the remodel button appears, and the purchase that got there opens the offer
 * itself. Both remodel and demolition change the building first and close the popup afterwards.
 */
#include "screens/street/buildings/BuildingInfoPopup.h"

#include "engine/base/Immortal.h"
#include "engine/base/Logging.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Config.h"
#include "foundation/Util.h"
#include "player/VLUser.h"
#include "player/tutorial/TutorialManager.h"
#include "scene/effects/UpgradeSkeleton.h"
#include "screens/street/buildings/BuildingLooks.h"
#include "screens/street/buildings/BuildingStatCell.h"
#include "screens/street/hud/GameUI.h"
#include "ui/localisation/LangPack.h"
#include "ui/widgets/Stars.h"
#include "world/buildings/BuildingManager.h"

REGISTER_COMPONENT(BuildingInfoPopup, PopupUI);

namespace {

// Just beneath a popup that opens over this one, as the remodel offer does while an effect still plays.
constexpr int kEffectOrder = 9;

// A layout may have fewer widgets than there are stats; a stat beyond the end gives null.
template <class T>
T* OfStat(const std::vector<Ref<T>>& widgets, BuildStat stat) {
    const auto index = static_cast<size_t>(stat);
    return index < widgets.size() ? widgets[index].Get() : nullptr;
}

}  // namespace

void BuildingInfoPopup::Describe(Schema<BuildingInfoPopup>& schema) {
    schema.Field("mBuildingImg", &BuildingInfoPopup::mBuildingImg);
    schema.Field("mBuildingName", &BuildingInfoPopup::mBuildingName);
    schema.Field("mPricePerMin", &BuildingInfoPopup::mPricePerMin);
    schema.Field("mGuestUseTime", &BuildingInfoPopup::mGuestUseTime);
    schema.Field("mBuildingLevel", &BuildingInfoPopup::mBuildingLevel);
    schema.Field("mBuildingMinLevel", &BuildingInfoPopup::mBuildingMinLevel);
    schema.Field("mBuildingMaxLevel", &BuildingInfoPopup::mBuildingMaxLevel);
    schema.Field("mbuildingGrade", &BuildingInfoPopup::mbuildingGrade);
    schema.Field("mGaugemin", &BuildingInfoPopup::mGaugemin);
    schema.Field("mGaugeMax", &BuildingInfoPopup::mGaugeMax);
    schema.Field("mGaugeUI", &BuildingInfoPopup::mGaugeUI);
    schema.Field("mTypeIcon", &BuildingInfoPopup::mTypeIcon);
    schema.Field("mTypeLabel", &BuildingInfoPopup::mTypeLabel);
    schema.Field("mRemodelingObj", &BuildingInfoPopup::mRemodelingObj);
    schema.Field("mInfoFrame", &BuildingInfoPopup::mInfoFrame);
    schema.Field("mCells", &BuildingInfoPopup::mCells);
    schema.Field("mStats", &BuildingInfoPopup::mStats);
    schema.Field("mUpgradeTransform", &BuildingInfoPopup::mUpgradeTransform);
    schema.Field("UpgradePrefab", &BuildingInfoPopup::UpgradePrefab);
    schema.Handler("Click_Remodeling", &BuildingInfoPopup::Click_Remodeling);
    schema.Handler("Click_Info_PriceBtn", &BuildingInfoPopup::Click_Info_PriceBtn);
    schema.Handler("Click_Cancel", &BuildingInfoPopup::Click_Cancel);
    schema.Handler("Click_InfoPopup", &BuildingInfoPopup::Click_InfoPopup);
    schema.Handler("Click_DestoryBuilding", &BuildingInfoPopup::Click_DestoryBuilding);
}

Event<>& BuildingInfoPopup::OnClose() {
    // The local type gives this event an instance of its own, apart from any other Event<> kept
    // the same way. Being static, it can be listened to before a popup exists.
    struct Closed : Event<> {};
    return Immortal<Closed>();
}

void BuildingInfoPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    mData = DataAs<BuildingInfoPopupData>(data);
    mBuilding = mData ? mData->mbuilding : nullptr;
    if (mBuilding) ShowBuilding();
    constexpr QuestType kQuest = QuestType::BuildingUpgrade;
    // Steps 3 and 4 of this quest show and hide the remodel button, and step 5 closes the popup.
    // Step 5 goes straight to the base's OnClickCancel and so skips the work in Click_Cancel.
    TutorialManager::TutorialAddEventAction(kQuest, 3, this, &BuildingInfoPopup::OnRemodelingObj);
    TutorialManager::TutorialAddEventAction(kQuest, 4, this, &BuildingInfoPopup::OffRemodelingObj);
    TutorialManager::TutorialAddEventAction<PopupUI>(kQuest, 5, this, &PopupUI::OnClickCancel);
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}

// Needs a building, which the caller checks.
void BuildingInfoPopup::ShowBuilding() {
    BuildingLooks::ShowPicture(mBuildingImg, *mBuilding->Data(), mBuilding->GradeLevel());
    SetText(mBuildingName, mBuilding->GetBuildingFullName());
    for (BuildingStatCell* cell : mCells) {
        if (cell) cell->InitSetting(*mBuilding, *this);
    }
    // BuildStat::None serves as the count of real stats, so more labels than that have no stat to
    // show.
    if (mStats.size() > static_cast<size_t>(BuildStat::None)) LogError("buildStat index error");
    // Passing false draws the values without the effect and without opening the offer. These calls
    // also fill in the progress and set the remodel button.
    for (const BuildStat stat : {BuildStat::Seat, BuildStat::Wait, BuildStat::Price}) UpgradeStat(stat, false);
    SetText(mGuestUseTime, BuildingLooks::SecondsText(FloorToInt(mBuilding->GuestUseTime())));
    ShowGrade();
    BuildingLooks::ShowTypeIcon(mTypeIcon, mBuilding->GetBuildingType());
    SetText(mTypeLabel, LangPack::Get(BuildingLooks::TypeKey(mBuilding->GetBuildingType())));
}

void BuildingInfoPopup::ShowGrade() {
    SetText(mBuildingMinLevel, std::to_string(mBuilding->BuildingGradeMinLevel()));
    SetText(mBuildingMaxLevel, std::to_string(mBuilding->BuildingGradeMaxLevel()));

    const int grade = mBuilding->GradeLevel();
    // With fewer star nodes than the grade needs, the stars are left as they were, though the
    // level limits above are already set.
    if (mbuildingGrade && mbuildingGrade->GetNode().ChildCount() < grade) return LogError("Grade number error");
    // The gauge runs from this grade to the next: at grade 2 its ends show 2 and 3 stars. At the
    // top grade there is no next one, so with a top of 5 they show 4 and 5.
    const int gaugeEnd = IsTopGrade() ? grade : grade + 1;
    ShowStars(mbuildingGrade, grade);
    ShowStars(mGaugemin, gaugeEnd - 1);
    ShowStars(mGaugeMax, gaugeEnd);
}

// For a grade that spans levels 11 to 20, level 13 has reached 2 of 9, which fills about 0.22 of
// the gauge. At the top grade the gauge is full whatever the level.
void BuildingInfoPopup::ShowProgress() {
    SetText(mPricePerMin, Util::NumberSymbol(mBuilding->PricePerMin(), true));
    SetText(mBuildingLevel, BuildingLooks::LevelText(mBuilding->BuildingLevel()));
    const int first = mBuilding->BuildingGradeMinLevel();
    const auto reached = static_cast<float>(mBuilding->BuildingLevel() - first);
    const auto span = static_cast<float>(mBuilding->BuildingGradeMaxLevel() - first);
    SetValue(mGaugeUI, IsTopGrade() ? 1 : Ratio(reached, span));
}

// The building must be set. The price per minute and the level are redrawn with every stat, as a
// level bought in one line can change them.
void BuildingInfoPopup::UpgradeStat(BuildStat stat, bool upgraded) {
    if (upgraded) UpgradeSkeletonCreate(stat);
    SetText(OfStat(mStats, stat), std::to_string(mBuilding->GetStat(stat)));
    ShowProgress();

    // At the top grade no remodel is offered, even with every stat at its cap.
    const bool offered = CheckRemodeling() && !IsTopGrade();
    SetActive(mRemodelingObj, offered);
    // One purchase refreshes up to three lines, and only the bought one may open the offer.
    if (offered && upgraded) Click_Remodeling();
}

void BuildingInfoPopup::UpgradeSkeletonCreate(BuildStat stat) const {
    PlayUpgradeEffect(UpgradePrefab, OfStat(mUpgradeTransform, stat));
}

// Does nothing when the place is null or no skeleton could be created. The effect takes this
// popup's own layer, and its order is counted up from the popup's LowDepth.
void BuildingInfoPopup::PlayUpgradeEffect(const Layout* effect, Node* place) const {
    auto* skeleton = place ? Instantiate<UpgradeSkeleton>(effect, place) : nullptr;
    if (skeleton) skeleton->SkeletonAnimationDo(LowDepth + kEffectOrder, Placement::Of(GetNode()).order.layer);
}

bool BuildingInfoPopup::CheckRemodeling() const {
    return mBuilding && mBuilding->IsMaxEnchantPrice() && mBuilding->IsMaxEnchantSeat() &&
           mBuilding->IsMaxEnchantWait();
}

// Uses at least rather than equal, so a grade above the configured maximum still counts as the
// top.
bool BuildingInfoPopup::IsTopGrade() const {
    return mBuilding->GradeLevel() >= Config::CONST_MAX_GRADE_LEVEL;
}

void BuildingInfoPopup::Click_Remodeling() {
    // The tutorial can show the button early, so the caps are checked again here and such a tap
    // does nothing.
    if (!CheckRemodeling()) return;
    // The offer can outlast this popup, so the callback holds a Ref and does nothing once the
    // popup is gone.
    GameUI::Instance()->POP_Remodeling(mBuilding, [self = Ref(this)] {
        if (self) self->Remodeling();
    });
}

// The totals are counted after the building has its new grade, or they would still hold the old
// one. The caller's action comes last, when this popup has been told to hide.
void BuildingInfoPopup::Remodeling() {
    mBuilding->BuildingRemodeling();
    BuildingManager::Instance().SetTypesTotalGrade();
    HideAction_Cancel();
    Run(mData->CloseActionPopup);
}

void BuildingInfoPopup::Click_Info_PriceBtn() {
    // A missing frame is passed on as null with false; otherwise each tap flips it between shown
    // and hidden.
    SetActive(mInfoFrame, mInfoFrame && !mInfoFrame->IsActive());
}

void BuildingInfoPopup::Click_Cancel() {
    // Hands over the side of the street that the building stands on, before the popup closes.
    if (mBuilding) VLUser::Instance().AddBuildingSlot(mBuilding->SlotDirection);
    VLUser::Instance().SetPropertyPoint();
    OnClickCancel();
}

void BuildingInfoPopup::Click_InfoPopup() {
    GameUI::Instance()->POP_RemodelingPreview(std::make_shared<PopupData_ContainBuilding>(mBuilding));
}

void BuildingInfoPopup::Click_DestoryBuilding() {
    if (!mBuilding) return;
    GameUI::Instance()->POP_DemoltionPopup(mBuilding, [self = Ref(this)] {
        if (self) self->Demolish();
    });
}

void BuildingInfoPopup::Demolish() {
    // The slot is read for the log before the building is destroyed; mBuilding must not be used
    // after that call.
    LogInfo(Format("DestroyBuiliding index =  {0}", mBuilding->SlotIndex));
    BuildingManager::Instance().DestroyBuiliding(mBuilding);
    LogInfo("building info HideUI");
    HideAction_OK();
    // The street information may lie beneath, still showing the building.
    RefreshAll();
}
