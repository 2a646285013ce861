/*
 * Fills the popup for a climb in the ranking with the old and new place. Reaching first place
 * selects its own picture and text, and other places share the default pair. The jingle and the
 * base setup run whatever data arrives.
 */
#include "screens/progress/office/RankUpPopup.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/util/Widgets.h"
#include "ui/localisation/LangPack.h"
#include "ui/sound/SoundController.h"

REGISTER_COMPONENT(RankUpPopup, PopupUI);

void RankUpPopup::Describe(Schema<RankUpPopup>& schema) {
    schema.Field("mMainImg", &RankUpPopup::mMainImg);
    schema.Field("mLangLabel", &RankUpPopup::mLangLabel);
    schema.Field("mBefore", &RankUpPopup::mBefore);
    schema.Field("mAfter", &RankUpPopup::mAfter);
    schema.Field("mParticle", &RankUpPopup::mParticle);
}

void RankUpPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    SoundController::Instance().Effect_Ranking_Up();
    // Data of another type, or none, skips the filling and leaves the widgets as the layout made
    // them.
    if (const auto change = DataAs<RankUpPopupData>(data)) {
        Util::SetUISpriteFileName(mMainImg, change->isFirst ? "rank_popup_img_2" : "rank_popup_img_1", true);
        SetText(mLangLabel, LangPack::Get(change->isFirst ? "RankUpPopup_FirstLang" : "RankUpPopup_DefaultLang"));
        SetText(mBefore, std::to_string(change->PreRank));
        SetText(mAfter, std::to_string(change->Rank));
        SetParticleSorting(mParticle);
    }
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}
