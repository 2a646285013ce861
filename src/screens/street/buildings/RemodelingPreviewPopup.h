#pragma once

#include "ui/popups/PopupUI.h"

class PreviewIcon;

// Shows a kind of building at each of its grades.
class RemodelingPreviewPopup final : public PopupUI {
public:
    static void Describe(Schema<RemodelingPreviewPopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;

private:
    std::vector<Ref<PreviewIcon>> mPreviewIcons;
};
