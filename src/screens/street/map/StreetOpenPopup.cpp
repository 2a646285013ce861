/*
 * Presents the street being played with its picture, two texts and an animated character, and
 * plays the opening sound. It takes the street from StreetManager and not from the popup data, so
 * the move to the new street must be done before this opens.
 */
#include "engine/layout/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/localisation/LangPack.h"
#include "ui/popups/PopupUI.h"
#include "ui/sound/SoundController.h"
#include "world/streets/StreetManager.h"

// Welcomes the player to a street on their first visit.
class StreetOpenPopup final : public PopupUI {
public:
    static void Describe(Schema<StreetOpenPopup>& schema) {
        schema.Field("mlangDes_1", &StreetOpenPopup::mlangDes_1);
        schema.Field("mlangDes_2", &StreetOpenPopup::mlangDes_2);
        schema.Field("mStreetImg", &StreetOpenPopup::mStreetImg);
        schema.Field("mCharacterSkeleton", &StreetOpenPopup::mCharacterSkeleton);
    }

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override {
        // Puts the character in the popup's own layer, one step under LowDepth.
        SetSorting(mCharacterSkeleton, popupPanel.front()->GetSortingLayer(), LowDepth - 1);
        const StreetData& street = *StreetManager::Instance().SelectStreet()->Data();
        SetSprite(mStreetImg, street.IconName);
        SetText(mlangDes_1, LangPack::Get("StreetOpenPopup_Des_1", street.name_eng()));
        // The second text also gets the profit as a percentage: 0.5 is passed as 50.
        SetText(mlangDes_2, LangPack::Get("StreetOpenPopup_Des_2", street.name_eng(), street.ProfitValue * 100));
        SoundController::Instance().Effect_StreetOpen();
        PopupUI::SetPopupInfo(type, data, ok, cancel);
    }

private:
    Ref<Label> mlangDes_1;
    Ref<Label> mlangDes_2;
    Ref<Sprite> mStreetImg;
    Ref<Skeleton> mCharacterSkeleton;
};

REGISTER_COMPONENT(StreetOpenPopup, PopupUI);
