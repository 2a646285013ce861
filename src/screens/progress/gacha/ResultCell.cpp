/*
 * Fills the cells for drawn landscapes from two sources: the table row gives the picture, name and
 * grade, and the player's own landscape gives the level, pieces and new mark. Show fills what both
 * kinds of cell share and hands back the owned landscape, or null, on which they stop. The big
 * cell then adds sound, effect and skills, while the small one keeps the diamonds that
 * ResultGachaPopup adds up.
 */
#include "screens/progress/gacha/ResultCell.h"

#include "engine/layout/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tween.h"
#include "foundation/util/Widgets.h"
#include "screens/street/landscapes/LandScapeLook.h"
#include "screens/street/landscapes/LandScapeStat.h"
#include "ui/sound/SoundController.h"
#include "ui/widgets/Stars.h"
#include "world/landscapes/LandScapeManager.h"

REGISTER_COMPONENT(ResultCell, Component);
REGISTER_COMPONENT(BigResultCell, ResultCell);
REGISTER_COMPONENT(SmallResultCell, ResultCell);

namespace {

// From this grade up a result gets the star effect as well as a sound.
constexpr int kLowestRareGrade = 4;

}  // namespace

void ResultCell::Describe(Schema<ResultCell>& schema) {
    schema.Field("mNewRibon", &ResultCell::mNewRibon);
    schema.Field("mLandImg", &ResultCell::mLandImg);
    schema.Field("mStargrid", &ResultCell::mStargrid);
    schema.Field("mLandName", &ResultCell::mLandName);
    schema.Field("mLevel", &ResultCell::mLevel);
    schema.Field("mGauge", &ResultCell::mGauge);
    schema.Field("mGaugeValue", &ResultCell::mGaugeValue);
    schema.Field("mUpgradeEffect", &ResultCell::mUpgradeEffect);
    schema.Field("mRewardDiaLabel", &ResultCell::mRewardDiaLabel);
    schema.Field("mMaxObj", &ResultCell::mMaxObj);
}

const LandScape* ResultCell::Show(const LandScapeData* row) {
    // A null row and a landscape that is not found both end here, before any widget is touched.
    const LandScape* land = row ? LandScapeManager::Instance().GetLandScape(row->id) : nullptr;
    if (!land) return nullptr;
    SetActive(mNewRibon, land->IsNew);
    Util::SetUISpriteFileName(mLandImg, row->PictureName(), true);
    ShowStars(mStargrid, row->Grade);
    SetText(mLandName, row->name());
    // Level and pieces are those of the collection now, not of the single draw. A landscape drawn
    // twice shows the same numbers in both of its cells.
    SetText(mLevel, LandScapeLook::LevelText(land->EnchantLevel()));
    SetValue(mGauge, LandScapeLook::PiecesShare(*land));
    SetText(mGaugeValue, LandScapeLook::PiecesText(*land));
    SetActive(mUpgradeEffect, land->CanUpgrade());
    SetActive(mMaxObj, land->IsMaxLevel());
    SetActive(mRewardDiaLabel, land->IsMaxLevel());
    // The text is set below the top level too, where the label stays hidden.
    SetText(mRewardDiaLabel, std::to_string(land->MaxDiaValue()));
    return land;
}

void BigResultCell::Describe(Schema<BigResultCell>& schema) {
    schema.Field("m4to5StarLandScapeEffect", &BigResultCell::m4to5StarLandScapeEffect);
    schema.Field("LandStat_1", &BigResultCell::LandStat_1);
    schema.Field("LandStat_2", &BigResultCell::LandStat_2);
    schema.Field("mStatGrid", &BigResultCell::mStatGrid);
}

void BigResultCell::ShowResult(const LandScapeData* row) {
    const LandScape* land = Show(row);
    if (!land) return;
    // One big cell serves all the results in turn, so the ribbon's tween has to be restarted for
    // each of them.
    if (auto* pop = mNewRibon ? mNewRibon->Get<TweenScale>() : nullptr) pop->Restart();
    Celebrate(row->Grade);
    LandScapeStatSetting(*land);
}

void BigResultCell::Celebrate(int grade) {
    SoundController& sound = SoundController::Instance();
    // Grades below 4 must switch the effect off, since the result before may have left it on.
    SetActive(m4to5StarLandScapeEffect, grade >= kLowestRareGrade);
    if (grade < kLowestRareGrade) return sound.EffectResult_1to3Star();
    // Grade 4 has its own sound, and anything above it takes the one for 5 stars.
    grade == kLowestRareGrade ? sound.EffectResult_4Star() : sound.EffectResult_5Star();
    if (!m4to5StarLandScapeEffect) return;
    // The skin is named after the grade, so grade 5 asks for skin "5". It is chosen before
    // Initialize and the looping animation follows.
    m4to5StarLandScapeEffect->SetInitialSkin(std::to_string(grade));
    m4to5StarLandScapeEffect->Initialize();
    m4to5StarLandScapeEffect->Play("animation", true);
}

void BigResultCell::LandScapeStatSetting(const LandScape& land) {
    const bool top = land.IsMaxLevel();
    // At the top level both stats receive SkillType::None in place of the row's skills. The grid
    // is laid out again once both are set.
    if (LandStat_1) LandStat_1->SettingStat(&land, top ? SkillType::None : land.Data()->SkillType_1);
    if (LandStat_2) LandStat_2->SettingStat(&land, top ? SkillType::None : land.Data()->SkillType_2);
    Reposition(mStatGrid);
}

void SmallResultCell::ShowResult(const LandScapeData* row) {
    const LandScape* land = Show(row);
    if (!land) return;
    // At the top level the gauge of pieces gives way to the diamond label that Show has switched
    // on.
    SetActive(mGauge, !land->IsMaxLevel());
    // ResultGachaPopup reads this right after the call. A cell that stopped above keeps its
    // earlier value, which starts at 0.
    mMaxDiaValue = land->MaxDiaValue();
}
