#pragma once

#include "engine/scene/Node.h"

class Grid;
class Label;
class LandScape;
class LandScapeStat;
class ProgressBar;
class Skeleton;
class Sprite;
struct LandScapeData;

// A drawn landscape as it stands in the collection after the whole draw.
class ResultCell : public Component {
public:
    static void Describe(Schema<ResultCell>& schema);

protected:
    // Null, with nothing shown, when the player has no such landscape.
    const LandScape* Show(const LandScapeData* row);

    Ref<Node> mNewRibon;
    Ref<ProgressBar> mGauge;
    Ref<Label> mLandName;

private:
    Ref<Sprite> mLandImg;
    Ref<Grid> mStargrid;
    Ref<Label> mLevel;
    Ref<Label> mGaugeValue;
    Ref<Node> mUpgradeEffect;
    // The diamonds that a duplicate pays at the top level, and the mark of that level.
    Ref<Label> mRewardDiaLabel;
    Ref<Node> mMaxObj;
};

// The cell that presents each result in turn, with its fanfare and its skills.
class BigResultCell final : public ResultCell {
public:
    static void Describe(Schema<BigResultCell>& schema);

    void ShowResult(const LandScapeData* row);

private:
    void Celebrate(int grade);
    void LandScapeStatSetting(const LandScape& land);

    Ref<Skeleton> m4to5StarLandScapeEffect;
    Ref<LandScapeStat> LandStat_1;
    Ref<LandScapeStat> LandStat_2;
    Ref<Grid> mStatGrid;
};

// One of the cells that sum up a draw.
class SmallResultCell final : public ResultCell {
public:
    void ShowResult(const LandScapeData* row);
    // 0 below the top level.
    int MaxDiaValue() const { return mMaxDiaValue; }

private:
    int mMaxDiaValue = 0;
};
