/*
 * Draws landscapes by grade and hands them to the player. A round repeats the single draw, then
 * saves the landscapes and counts the mission, and the popup comes last. The single draws add a
 * landscape without saving it here.
 */
#include "foundation/Config.h"
#include "foundation/ConfigTable.h"
#include "foundation/Util.h"
#include "foundation/VLUtil.h"
#include "player/VLUser.h"
#include "player/missions/MissionManager.h"
#include "screens/progress/gacha/ResultGachaPopup.h"
#include "screens/street/hud/GameUI.h"
#include "world/landscapes/LandScapeManager.h"

namespace {

constexpr int kGradesPerMachine = 3;

const LandScapeData* DrawOne(std::span<const float> rates, int lowestGrade) {
    // The index counts up from the lowest grade, so index 2 gives grade 3 on the basic machine and
    // 5 on the rare one. The cap keeps a longer rate list from reaching past the machine's three
    // grades.
    const int grade = lowestGrade + std::min(Util::Random(rates), kGradesPerMachine - 1);
    const LandScapeData* drawn = LandScapeManager::GetGachaLandScapeWithGrade(grade);
    if (drawn) LandScapeManager::Instance().AddLandScape(*drawn);
    return drawn;
}

// Saves once after the whole round, which counts as one for the mission however many were drawn. A
// draw that finds no landscape is left out, so the result can be shorter than the round.
std::vector<const LandScapeData*> DrawRound(const LandScapeData* (*draw)()) {
    std::vector<const LandScapeData*> results;
    for (int i = 0; i < Config::CONST_GACHA_ONCE_COUNT; ++i) {
        if (const LandScapeData* drawn = draw()) results.push_back(drawn);
    }
    LandScapeManager::Instance().SaveLandScapeData();
    MissionManager::Instance().AddValue(MissionType::Gacha, 1);
    return results;
}

}  // namespace

const LandScapeData* VLUtil::BasicGacha() {
    return DrawOne(ConfigTable::BasicGacha1to3StarRates(), 1);
}

const LandScapeData* VLUtil::RareGacha() {
    return DrawOne(ConfigTable::RareGacha3to5StarRates(), 3);
}

void VLUtil::POP_BasicGacha() {
    const auto results = DrawRound(BasicGacha);
    VLUser::Instance().PurchaseBasicGacha();
    // Only the popup depends on the street interface; the landscapes are already granted and
    // saved.
    if (GameUI::HasInstance()) GameUI::Instance()->POP_BasicGacha(std::make_shared<ResultGachaPopupData>(results));
}

void VLUtil::POP_RareGacha() {
    const auto results = DrawRound(RareGacha);
    if (GameUI::HasInstance()) GameUI::Instance()->POP_RareGacha(std::make_shared<ResultGachaPopupData>(results));
}
