#pragma once

#include <string>
#include <string_view>

class LandScape;
enum class SkillType;

// How every screen puts a landscape's progress and skills into words and pictures.
namespace LandScapeLook {

inline constexpr std::string_view kMaxText = "Max";

std::string LevelText(int level);
// The pieces held against those that the next level takes, as a text and as a gauge's value.
std::string PiecesText(const LandScape& land);
float PiecesShare(const LandScape& land);
// Empty for `None`.
std::string SkillIcon(SkillType skill);

}  // namespace LandScapeLook
