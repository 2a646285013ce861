#pragma once

#include "ui/popups/PopupUI.h"

class PackageCell;

// Offers the starter package alone, and closes once it is taken.
class StarterPackagePopup final : public PopupUI {
public:
    static void Describe(Schema<StarterPackagePopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;

private:
    Ref<PackageCell> mCell;
};
