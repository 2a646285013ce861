#pragma once

#include "ui/popups/PopupUI.h"

class Grid;
class LandScapeStat;
struct LandScapeData;

struct LandScapePopupData : PopupData {
    explicit LandScapePopupData(const LandScapeData* row) : mdata(row) {}

    const LandScapeData* mdata;
};

// What the two popups about one landscape have in common.
class LandScapeCardPopup : public PopupUI {
public:
    static void Describe(Schema<LandScapeCardPopup>& schema);

protected:
    void ShowCard(const LandScapeData& row, std::string_view title);

    Ref<Label> mLevel;
    Ref<Grid> mStatGrid;
    Ref<LandScapeStat> mStat_1;
    Ref<LandScapeStat> mStat_2;

private:
    Ref<Label> mTitle;
    Ref<Sprite> mLandImg;
    Ref<Grid> mStarGrid;
};

// The catalogue's page of a landscape that the player does not own yet.
class LandScapePopup final : public LandScapeCardPopup {
public:
    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;

private:
    void RefreshData(const LandScapeData& row);
};
