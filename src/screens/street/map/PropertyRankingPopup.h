#pragma once

#include "screens/street/CellObject.h"
#include "ui/popups/PopupUI.h"

class Grid;
struct Property;

// One place in the property ranking.
class PropertyCell final : public CellObject {
public:
    static void Describe(Schema<PropertyCell>& schema);

    void Show(const Property& property, int rank);

    // A place has no lock, no stats and nothing to press: these throw `std::logic_error`.
    bool CheckLock() const override { NotImplemented(); }
    void StatSetting() override { NotImplemented(); }
    void Click_Buy() override { NotImplemented(); }
    void Click_Info() override { NotImplemented(); }
    void Click_Upgrade() override { NotImplemented(); }

private:
    [[noreturn]] static void NotImplemented();

    Ref<Sprite> mCellframe;
    Ref<Sprite> mframe_img;
    Ref<Label> mRankingLabel;
    Ref<Label> mName;
    Ref<Label> mPropertyPoint;
    Ref<Node> mBadge;
    // The marks of the player's own place.
    Ref<Node> mDavidArrow;
    Ref<Node> mEffect_David;
};

// The player's place among the rivals, under the portraits of the first three.
class PropertyRankingPopup final : public PopupUI {
public:
    static void Describe(Schema<PropertyRankingPopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;
    void Click_CalculateBtn();

private:
    void CellSetting();
    void SetBigFrame(size_t index, bool isDavid);

    Ref<Grid> mGrid;
    std::vector<Ref<Sprite>> mFrames;
    // The rivals whose portraits are up so far.
    int bignameindex = 0;
};
