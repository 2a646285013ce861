#pragma once

#include "ui/popups/PopupUI.h"

class Grid;
class ScrollView;

// The map of all streets, which scrolls by itself to the one being played.
class StreetMapPopup final : public PopupUI {
public:
    static void Describe(Schema<StreetMapPopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;
    void Click_CalculatePopup();

private:
    void GetCells();
    void LateShow();
    // How far along the map a street lies, from 0 to 1.
    float GetGridIndextoposition(int streetId) const;
    Routine ScrollTo(float goal);

    Ref<Sprite> mSpriteRender;
    Ref<Panel> mScrollPanel;
    Ref<ScrollView> uIScrollView;
    Ref<Grid> mGrid;
    // The share of the way that it scrolls in a second.
    float SlowSpeed = 0.5f;
};
