/*
 * Shows which building types the current street favours, as a row of icons with a note that
 * unfolds on a tap. SettingStreetBuff rebuilds the icons and texts and folds the note, and
 * Click_InfoStreet toggles it, working with GameUI so that the bonus list folds when it opens.
 */
#include "screens/street/hud/StreetBuff.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/ConfigTable.h"
#include "foundation/Util.h"
#include "foundation/util/Widgets.h"
#include "screens/street/hud/GameUI.h"
#include "ui/localisation/LangPack.h"
#include "ui/sound/SoundController.h"
#include "world/streets/StreetManager.h"

REGISTER_COMPONENT(StreetBuff, Component);

void StreetBuff::Describe(Schema<StreetBuff>& schema) {
    schema.Field("mStreetBuffGrid", &StreetBuff::mStreetBuffGrid);
    schema.Field("mLangLabel_1", &StreetBuff::mLangLabel_1);
    schema.Field("mLanglabel_2", &StreetBuff::mLanglabel_2);
    schema.Field("mFrameInfo", &StreetBuff::mFrameInfo);
    schema.Handler("Click_InfoStreet", &StreetBuff::Click_InfoStreet);
    // A change of language redoes the texts only; the icons and the note stay as they are.
    schema.Handler("OnChangeLang", &StreetBuff::LangLabelSetting);
}

void StreetBuff::SettingStreetBuff() {
    if (mStreetBuffGrid) {
        for (Node* icon : mStreetBuffGrid->GetNode().Children()) {
            // The order of the children decides the type: the third icon has index 2, stands for
            // BuildingType 2 and gets picture number 3. Reordering them in the layout changes
            // their meaning.
            const int type = icon->SiblingIndex();
            Util::SetUISpriteFileName(icon->Get<Sprite>(), Format(Util::TypeIconFormat, type + 1), true);
            icon->SetActive(StreetManager::Instance().IsStreetBuildType(static_cast<BuildingType>(type)));
        }
        mStreetBuffGrid->Reposition();
    }
    LangLabelSetting();
    SetActive(mFrameInfo, false);
}

void StreetBuff::LangLabelSetting() {
    // Turns the bonus into a percentage of the whole: 0.5 gives 0.5 * 100 + 100 = 150.
    SetText(mLangLabel_1, LangPack::Get("BuffBox_StreetLang_1", ConfigTable::StreetTypeBuildingBuff() * 100 + 100));
    SetText(mLanglabel_2, LangPack::Get("BuffBox_StreetLang_2"));
}

void StreetBuff::Click_InfoStreet() {
    if (!mFrameInfo) return;
    SoundController::Instance().EffectMainBTN();
    mFrameInfo->SetActive(!mFrameInfo->IsActive());
    // Reads the state after the toggle, so only opening folds the other note.
    if (mFrameInfo->IsActive() && GameUI::HasInstance()) GameUI::Instance()->FoldTopNotesBesides(*this);
}

void StreetBuff::CloseInfo() {
    SetActive(mFrameInfo, false);
}
