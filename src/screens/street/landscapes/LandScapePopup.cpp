/*
 * Fills the card shared by both landscape popups, and the page of a landscape not yet owned. That
 * page has no LandScape object to ask, so its title, stats and level come from the table row
 * alone. The base class opens the popup once the widgets are filled.
 */
#include "screens/street/landscapes/LandScapePopup.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/util/Widgets.h"
#include "screens/street/landscapes/LandScapeLook.h"
#include "screens/street/landscapes/LandScapeStat.h"
#include "ui/widgets/Stars.h"

REGISTER_COMPONENT(LandScapeCardPopup, PopupUI);
REGISTER_COMPONENT(LandScapePopup, LandScapeCardPopup);

void LandScapeCardPopup::Describe(Schema<LandScapeCardPopup>& schema) {
    schema.Field("mTitle", &LandScapeCardPopup::mTitle);
    schema.Field("mLandImg", &LandScapeCardPopup::mLandImg);
    schema.Field("mStarGrid", &LandScapeCardPopup::mStarGrid);
    schema.Field("mLevel", &LandScapeCardPopup::mLevel);
    schema.Field("mStatGrid", &LandScapeCardPopup::mStatGrid);
    schema.Field("mStat_1", &LandScapeCardPopup::mStat_1);
    schema.Field("mStat_2", &LandScapeCardPopup::mStat_2);
}

// The title is passed in because the callers differ: this page uses the row's name(), the detail
// popup its defaultName().
void LandScapeCardPopup::ShowCard(const LandScapeData& row, std::string_view title) {
    SetText(mTitle, title);
    ShowStars(mStarGrid, row.Grade);
    Util::SetUISpriteFileName(mLandImg, row.PictureName(), true);
}

void LandScapePopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    // Without a row the card stays unfilled, but the popup still opens.
    if (const auto own = DataAs<LandScapePopupData>(data); own && own->mdata) {
        ShowCard(*own->mdata, own->mdata->name());
        RefreshData(*own->mdata);
    }
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}

void LandScapePopup::RefreshData(const LandScapeData& row) {
    if (mStat_1) mStat_1->SetStatWithData(&row, row.SkillType_1);
    if (mStat_2) mStat_2->SetStatWithData(&row, row.SkillType_2);
    // Follows the stats, which hide themselves when the row has no such skill.
    Reposition(mStatGrid);
    // Level 0 stands for not owned, as it does in the collection's cells.
    SetText(mLevel, LandScapeLook::LevelText(0));
}
