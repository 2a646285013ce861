/*
 * Turns levels, piece counts and skills into the texts, gauge values and sprite names that the
 * landscape screens share.
 */
#include "screens/street/landscapes/LandScapeLook.h"

#include "engine/base/Format.h"
#include "world/landscapes/LandScape.h"

std::string LandScapeLook::LevelText(int level) {
    return Format("Lv.{0}", level);
}

std::string LandScapeLook::PiecesText(const LandScape& land) {
    return land.IsMaxLevel() ? std::string(kMaxText) : Format("{0}/{1}", land.CurrentPieceCount(), land.MaxCount());
}

float LandScapeLook::PiecesShare(const LandScape& land) {
    // Keeps the gauge full when an upgrade is due, however many pieces are held. Otherwise 3 of 10
    // pieces give 0.3.
    if (land.IsMaxLevel() || land.CanUpgrade()) return 1;
    return static_cast<float>(land.CurrentPieceCount()) / static_cast<float>(land.MaxCount());
}

std::string LandScapeLook::SkillIcon(SkillType skill) {
    // In the order of `SkillType`.
    constexpr int kNumbers[] = {11, 9, 6, 10, 1, 5, 7};
    const auto index = static_cast<size_t>(skill);
    // Skill 1 gives "icon_building_info_9". A value past the table gives an empty name.
    return index < std::size(kNumbers) ? Format("icon_building_info_{0}", kNumbers[index]) : std::string();
}
