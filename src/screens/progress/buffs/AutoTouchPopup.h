#pragma once

#include "ui/popups/PopupUI.h"

class Skeleton;

// Sells the timed auto touch for diamonds or an ad. Its OK action grants it.
class AutoTouchPopup final : public PopupUI {
public:
    static void Describe(Schema<AutoTouchPopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;
    void Click_DiaTouch();
    void Click_ADView();

private:
    Ref<Skeleton> mCharacter;
    Ref<Label> mDiavalue;
};
