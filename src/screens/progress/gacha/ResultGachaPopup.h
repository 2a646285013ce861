#pragma once

#include "ui/popups/PopupUI.h"

class BigResultCell;
class Skeleton;
class SmallResultCell;
struct LandScapeData;

struct ResultGachaPopupData : PopupData {
    explicit ResultGachaPopupData(std::vector<const LandScapeData*> drawn) : mResultLandScapes(std::move(drawn)) {}

    // In the order they were drawn. The player owns them already.
    std::vector<const LandScapeData*> mResultLandScapes;
};

// Shows what a draw gave, one landscape at a time and then all together.
class ResultGachaPopup final : public PopupUI {
public:
    static void Describe(Schema<ResultGachaPopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;
    void Click_NextShowPopup();
    void Click_Skip();

private:
    void LiftEffects();
    // Gives the diamonds that duplicates at the top level paid.
    int FillSmallCells();
    void ShowCurrent();
    void PopupAnimation() { PopupUI::SetPopupInfo(popupType(), nullptr, m_okAction, m_cancelAction); }
    void EffectParticleActive() { SetActive(mResultEffectParticle, true); }

    Ref<Node> mResultEffectParticle;
    Ref<Panel> mLandPanel;
    Ref<Skeleton> mSkeletonRender;
    // The two views: one at a time, and all together.
    Ref<Node> mContainer;
    Ref<Node> mResultAll;
    Ref<BigResultCell> mBigCell;
    std::vector<Ref<SmallResultCell>> smallResultCells;
    Ref<Node> mDiaObj;
    Ref<Label> mDiaValue;

    std::vector<const LandScapeData*> mResults;
    // The index of the result in the big cell.
    size_t count = 0;
};
