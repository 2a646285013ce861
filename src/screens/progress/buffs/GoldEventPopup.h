#pragma once

#include "ui/popups/PopupUI.h"

class Skeleton;

// The window around the double income's page.
class GoldEventPopup final : public PopupUI {
public:
    static void Describe(Schema<GoldEventPopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;

private:
    Ref<Skeleton> mCharacter;
};
