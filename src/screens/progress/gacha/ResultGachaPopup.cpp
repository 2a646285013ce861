/*
 * Steps through the drawn landscapes and ends on a summary. The index count picks the result in
 * the big cell, and moving past the last one, or skipping, swaps the single view for the summary.
 * The small cells are filled when the popup opens, so the swap needs no new data. The base class's
 * SetPopupInfo is run again for each step to replay the popup's animation.
 */
#include "screens/progress/gacha/ResultGachaPopup.h"

#include "engine/layout/Schema.h"
#include "engine/particles/Particles.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Label.h"
#include "foundation/util/Widgets.h"
#include "screens/progress/gacha/ResultCell.h"
#include "ui/sound/SoundController.h"
#include "world/landscapes/LandScapeManager.h"

REGISTER_COMPONENT(ResultGachaPopup, PopupUI);

namespace {

// Offsets from LowDepth that keep the layers apart: with a LowDepth of 100 the skeleton stands at
// 105, the picture at 110 and the particles at 120.
constexpr int kGuideLift = 5;
constexpr int kPictureLift = 10;
constexpr int kParticleLift = 20;

void ClearNewMarks(const std::vector<const LandScapeData*>& rows) {
    for (const LandScapeData* row : rows) {
        // The mark lives on the owned landscape, not on the table row, so it is looked up by id.
        if (LandScape* land = LandScapeManager::Instance().GetLandScape(row->id)) land->IsNew = false;
    }
}

}  // namespace

void ResultGachaPopup::Describe(Schema<ResultGachaPopup>& schema) {
    schema.Field("mResultEffectParticle", &ResultGachaPopup::mResultEffectParticle);
    schema.Field("mLandPanel", &ResultGachaPopup::mLandPanel);
    schema.Field("mSkeletonRender", &ResultGachaPopup::mSkeletonRender);
    schema.Field("mContainer", &ResultGachaPopup::mContainer);
    schema.Field("mResultAll", &ResultGachaPopup::mResultAll);
    schema.Field("mBigCell", &ResultGachaPopup::mBigCell);
    schema.Field("smallResultCells", &ResultGachaPopup::smallResultCells);
    schema.Field("mDiaObj", &ResultGachaPopup::mDiaObj);
    schema.Field("mDiaValue", &ResultGachaPopup::mDiaValue);
    schema.Handler("Click_NextShowPopup", &ResultGachaPopup::Click_NextShowPopup);
    schema.Handler("Click_Skip", &ResultGachaPopup::Click_Skip);
}

void ResultGachaPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    if (const auto own = DataAs<ResultGachaPopupData>(data)) {
        mResults = own->mResultLandScapes;
        ShowCurrent();
        SetActive(mContainer, true);
        SetActive(mResultAll, false);
    }
    LiftEffects();
    const int diamonds = FillSmallCells();
    SetActive(mDiaObj, diamonds > 0);
    SetText(mDiaValue, std::to_string(diamonds));
    // The marks are cleared on closing, after the caller's cancel, because the cells read them
    // while the popup is open. The rows are captured as a copy, so the action does not depend on
    // the popup's own list.
    PopupUI::SetPopupInfo(type, data, ok, [cancel, rows = mResults] {
        Run(cancel);
        ClearNewMarks(rows);
    });
}

void ResultGachaPopup::LiftEffects() {
    Util::SetSkeletonDepth(mSkeletonRender, LowDepth + kGuideLift);
    Util::SetPanelDepth(mLandPanel, LowDepth + kPictureLift);
    if (!mResultEffectParticle) return;
    for (Particles* particles : mResultEffectParticle->GetAllBelow<Particles>()) {
        // Particles take the sorting layer of the popup's first panel, so popupPanel must not be
        // empty here.
        SetSorting(particles, popupPanel.front()->GetSortingLayer(), LowDepth + kParticleLift);
    }
}

int ResultGachaPopup::FillSmallCells() {
    int diamonds = 0;
    // The shorter list sets the end: 10 cells and 1 result fill just the first cell.
    for (size_t i = 0; i < std::min(smallResultCells.size(), mResults.size()); ++i) {
        if (!smallResultCells[i]) continue;
        smallResultCells[i]->ShowResult(mResults[i]);
        diamonds += smallResultCells[i]->MaxDiaValue();
    }
    return diamonds;
}

void ResultGachaPopup::ShowCurrent() {
    if (mBigCell && count < mResults.size()) mBigCell->ShowResult(mResults[count]);
}

void ResultGachaPopup::Click_NextShowPopup() {
    // The index is raised before the test. With 3 results the third click makes it 3 and opens the
    // summary.
    if (++count >= mResults.size()) return Click_Skip();
    // This goes straight to the base SetPopupInfo. The override would refill the cells and wrap
    // the cancel action once more.
    PopupAnimation();
    ShowCurrent();
}

void ResultGachaPopup::Click_Skip() {
    // The box is pointed at the summary before the animation is replayed, so the replay works on
    // the view now shown.
    if (boxArea) boxArea = mResultAll;
    SoundController::Instance().EffectResult_All();
    SetActive(mContainer, false);
    SetActive(mResultAll, true);
    // The particles wait for the end of the summary's animation, so the callback is set before
    // that animation starts.
    EndShowAnimate = [this] { EffectParticleActive(); };
    PopupAnimation();
}
