#pragma once

#include "ui/popups/PopupUI.h"

class Skeleton;

// Says that a time mission has run out, and closes itself when its animation ends.
class TimeMissionFailedPopup final : public PopupUI {
public:
    static void Describe(Schema<TimeMissionFailedPopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;

private:
    Ref<Skeleton> mFailSkeleton;
};
