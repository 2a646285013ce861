#pragma once

#include "ui/popups/PopupUI.h"

class Grid;

// The property points of one street.
class StreetPropertyCell final : public Component {
public:
    static void Describe(Schema<StreetPropertyCell>& schema);

    void Show(int index, int points, int rowCount);

private:
    Ref<Label> mStreetName;
    Ref<Label> mPropertyStreetPoint;
    Ref<Node> mline;
};

// Adds up the player's property points, street by street.
class CalculatePropertyPopup final : public PopupUI {
public:
    static void Describe(Schema<CalculatePropertyPopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;

private:
    Ref<Grid> mgrid;
    Ref<Label> mTotalValue;
    // The points that rebirths have banked.
    Ref<Label> mRecordPropertyValue;
};
