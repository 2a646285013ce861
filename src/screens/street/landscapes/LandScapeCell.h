/*
 * Declares the collection's cell, which keeps a table row, the slot to fill and two actions of its
 * opener, and derives everything else from the row when asked.
 */
#pragma once

#include "screens/street/CellObject.h"

class Grid;
class LandScape;
class LandScapeSlot;
class ProgressBar;
struct LandScapeData;

// One landscape in the collection, owned or not.
class LandScapeCell final : public CellObject {
public:
    static void Describe(Schema<LandScapeCell>& schema);

    // `refresh` redraws the collection's prices, and `close` closes it.
    void InitSetting(const LandScapeData& row, LandScapeSlot* slot, Action refresh, Action close, bool isSelect);

    bool CheckLock() const override { return !Owned(); }
    void SettingObj() override;
    void StatSetting() override;
    void Click_Info() override;

private:
    // Places of the level and the piece count among the cell's stat labels.
    static constexpr size_t c_lv = 0;
    static constexpr size_t c_gauge = 1;

    LandScape* Owned() const;

    Ref<Node> mSelectEffect;
    Ref<Node> mDetailIcon;
    Ref<Node> mEquip;
    Ref<Grid> mStarGrid;
    Ref<Node> mUpgradeEffect;
    Ref<ProgressBar> mGauge;

    // Null until InitSetting; CheckLock and the redraws dereference it.
    const LandScapeData* mData = nullptr;
    LandScapeSlot* mSlot = nullptr;
    Action mRefresthTicket;
    Action mCloseAct;
};
