#pragma once

#include "ui/popups/PopupUI.h"

struct GoodORBadPopupData;

// Praises a type of building that has served many guests on one row, and pays for it as it opens.
class WowPopup final : public PopupUI {
public:
    static void Describe(Schema<WowPopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;

private:
    void Pay(const GoodORBadPopupData& praise);

    Ref<Sprite> mTypeSprite;
    Ref<Label> TypeValue;
    Ref<Label> mLanglabel_1;
    Ref<Sprite> mTopBottom;
};

// Warns that many guests of one type of building have left a row unserved.
class OOPSPopup final : public PopupUI {
public:
    static void Describe(Schema<OOPSPopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;

private:
    Ref<Label> mLangLabel_1;
    Ref<Label> mLangLabel_2;
    Ref<Sprite> mTopBottom;
};
