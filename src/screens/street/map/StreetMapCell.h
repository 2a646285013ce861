#pragma once

#include "screens/street/CellObject.h"

struct StreetData;

// A street on the map: one that is left behind, the one being played, the next to buy, or a locked one.
class StreetMapCell final : public CellObject {
public:
    static void Describe(Schema<StreetMapCell>& schema);

    void SettingObj() override;
    bool CheckLock() const override { return StepsAhead() > 1; }
    void StatSetting() override;

    void Click_Enter() { Run(mCallBack); }
    void Click_Buy() override;
    void Click_Info() override;
    void Click_Upgrade() override;

    // Closes the map.
    Action mCallBack;

private:
    static constexpr size_t GoldIndex = 0;
    static constexpr size_t EntranceMaxIndex = 1;

    int StreetId() const { return ChildNum() + 1; }
    // From the street being played.
    int StepsAhead() const;
    bool IsEnter() const { return StepsAhead() == 0; }
    bool IsBuy() const { return StepsAhead() == 1; }
    void Buttonsetting();
    void StreetSetting();

    // The cell past the last street.
    bool IsEnd = false;
    Ref<Sprite> mBackImg;
    Ref<Node> mCurrentEffect;
    Ref<Node> mInfoBtn;
    Ref<Node> mEnterBtn;
    Ref<Node> mBuyBtn;
    Ref<Label> StreetDesLabel;
    Ref<Label> LockConditionLabel;
    Ref<Node> mGoldBox;
    Ref<Node> mEntranceBox;
    Ref<Node> mStreet;
    Ref<Node> mRoad;

    const StreetData* mStreetData = nullptr;
};

// A street's cell at its plainest: its icon once it is within reach, and nothing to press.
class MapStreetCell final : public CellObject {
public:
    void SettingObj() override;
    bool CheckLock() const override;
    void Click_Info() override {}
};
