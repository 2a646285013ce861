/*
 * Fills the property ranking: a row for each place, and large portraits for as many leading places
 * as there are frames. CellSetting walks the ranking once and serves both, passing each entry to
 * the row and the frame of its rank. The player's own entry, for which IsDavid is true, gets its
 * own colours, marks and portrait.
 */
#include "screens/street/map/PropertyRankingPopup.h"

#include "engine/base/Format.h"
#include "engine/base/Logging.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Util.h"
#include "foundation/util/Widgets.h"
#include "player/VLUser.h"
#include "screens/street/hud/GameUI.h"
#include "ui/sound/SoundController.h"

REGISTER_COMPONENT(PropertyCell, CellObject);
REGISTER_COMPONENT(PropertyRankingPopup, PopupUI);

namespace {

constexpr Color DavidCellFrameColor = Color::Rgb(0x3DA94C);
constexpr Color PropertyColor = Color::Rgb(0x3EAA7B);

}  // namespace

void PropertyCell::Describe(Schema<PropertyCell>& schema) {
    schema.Field("mCellframe", &PropertyCell::mCellframe);
    schema.Field("mframe_img", &PropertyCell::mframe_img);
    schema.Field("mRankingLabel", &PropertyCell::mRankingLabel);
    schema.Field("mName", &PropertyCell::mName);
    schema.Field("mPropertyPoint", &PropertyCell::mPropertyPoint);
    schema.Field("mBadge", &PropertyCell::mBadge);
    schema.Field("mDavidArrow", &PropertyCell::mDavidArrow);
    schema.Field("mEffect_David", &PropertyCell::mEffect_David);
}

void PropertyCell::Show(const Property& property, int rank) {
    const bool isDavid = property.IsDavid();
    // The player's points are read from VLUser at the time of showing; a rival's come from the
    // ranking entry.
    const int points = isDavid ? VLUser::Instance().TotalMyPropertyValue() : property.PropertyPoint;
    SetColor(mCellframe, isDavid ? DavidCellFrameColor : Util::WhiteColor);
    SetColor(mframe_img, isDavid ? Util::YellowColor : Util::OrangeColor);
    SetText(mRankingLabel, std::to_string(rank));
    SetText(mName, Format("{0} [{1}]", property.Name(), property.Des()));
    SetColor(mName, isDavid ? Util::WhiteColor : Util::OrangeColor);
    SetText(mPropertyPoint, Util::NumberSymbol(points));
    SetColor(mPropertyPoint, isDavid ? Util::YellowColor : PropertyColor);
    SetActive(mBadge, rank == 1);
    // The icon widget is inherited from CellObject, which is why Describe does not bind it here.
    Util::SetUISpriteFileName(m_ChangeUI, property.mdata->IconName, true);
    SetActive(mDavidArrow, isDavid);
    SetActive(mEffect_David, isDavid);
}

// Never returns, which lets the overrides that need a value, such as CheckLock, call it without a
// return statement.
void PropertyCell::NotImplemented() {
    throw std::logic_error("Not implemented for a place in the ranking");
}

void PropertyRankingPopup::Describe(Schema<PropertyRankingPopup>& schema) {
    schema.Field("mGrid", &PropertyRankingPopup::mGrid);
    schema.Field("mFrames", &PropertyRankingPopup::mFrames);
    schema.Handler("Click_CalculateBtn", &PropertyRankingPopup::Click_CalculateBtn);
}

void PropertyRankingPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    SoundController::Instance().Effect_Rich_ranking();
    if (mGrid) CellSetting();
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}

void PropertyRankingPopup::CellSetting() {
    for (const auto& [rank, property] : VLUser::Instance().PropertyRanking()) {
        // Ranks start at 1 and children at 0. A rank without a row is skipped, but its frame is
        // still tried.
        const Node* row = mGrid->GetNode().Child(rank - 1);
        if (auto* cell = row ? row->Get<PropertyCell>() : nullptr) cell->Show(property, rank);
        SetBigFrame(rank - 1, property.IsDavid());
    }
}

void PropertyRankingPopup::SetBigFrame(size_t index, bool isDavid) {
    // The index is unsigned, so a rank of 0 would wrap to a huge number and end here too.
    if (index >= mFrames.size()) return;
    // Rivals are numbered without counting the player. If the player is second of three, the
    // frames get rival 1, the player's picture and rival 2. Places beyond the frames return
    // earlier and leave the counter alone.
    SetSprite(mFrames[index], Format("financial_img_big_{0}", isDavid ? PropertyData::kPlayerRanking : ++bignameindex));
}

void PropertyRankingPopup::Click_CalculateBtn() {
    LogInfo("Calculate Btn");
    GameUI::Instance()->POP_CalculatePopup();
}
