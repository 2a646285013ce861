#pragma once

#include "ui/popups/PopupUI.h"

// Asks whether to demolish a building, and blows it up. The opener's OK action removes it.
class DemolitionPopup final : public PopupUI {
public:
    static void Describe(Schema<DemolitionPopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;
    void Click_Remove();
    void Click_Cancel() { OnClickCancel(); }
    // Neither a button nor the back key stops a demolition that has begun.
    void OnClickCancel() override;

private:
    void EndAnimation() { OnClickOK(); }

    Ref<Sprite> mBuildingImg;
    Ref<Node> mBombSkeleton;
    Ref<Node> mBombParticle;
    bool isRemove = false;
};
