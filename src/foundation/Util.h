#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"

// The small helpers and the names that the whole game shares. The more special ones are in util/.
namespace Util {

inline constexpr int INVALID_INT = -1;
inline constexpr float ManualWidth = 640;
inline constexpr float ManualHeight = 1136;
inline constexpr std::string_view PanelLayerName_Fore = "ForeGround";

// Both take the number of a building type.
inline constexpr std::string_view TypeIconFormat = "icon_street_type_{0}";
inline constexpr std::string_view TypeNameFormat = "GuestSatisfaction_TypeName_{0}";

inline constexpr std::string_view ActiveBtnColor_Yellow = "btn_yellow";
inline constexpr std::string_view ActiveBtnColor_Green = "btn_green";
inline constexpr std::string_view DeActiveButtonSpriteName = "btn_gray";
inline constexpr std::string_view ActiveDiaIconName = "icon_dia";
inline constexpr std::string_view ActiveGoldIconName = "icon_gold";
inline constexpr std::string_view DeActiveDiaIconName = "icon_dia_off";
inline constexpr std::string_view DeActiveGoldIconName = "icon_gold_off";

inline constexpr Color ActiveLabelColor = Color::Rgb(0x3A2B21);
inline constexpr Color DeActiveLabelColor = Color::Rgb(0x5C5C5C);
inline constexpr Color ActiveBuffColor = Color::Rgb(0x19D426);
inline constexpr Color GrayColor = Color::Rgb(0x919191);
inline constexpr Color YellowColor = Color::Rgb(0xFFD252);
inline constexpr Color WhiteColor = Color::Rgb(0xFFFFFF);
inline constexpr Color OrangeColor = Color::Rgb(0xFF7F3F);

// Makes `NumberSymbol` abbreviate for every caller.
inline bool numberSymbol = false;

// An amount with comma groups; abbreviated, a large one is whole thousands ("12K") or millions ("1,234M").
std::string NumberSymbol(int64_t lnum, bool numberSym = false);

// "#RRGGBB" or "#RRGGBBAA". Any other text gives white.
Color HexColorChange(std::string_view hexColor);
// The same, with or without the '#', but any other text throws `std::invalid_argument`.
Color hexToColor(std::string_view hex);

// A member by its name in any case, or any integer. Throws `std::invalid_argument` for other texts.
template <NamedEnum E>
E Parse(std::string_view text) {
    if (text.empty()) throw std::invalid_argument("Input is undefined");
    if (const auto member = EnumFromName<E>(Trim(text))) return *member;
    if (const auto value = ParseInt(text)) return static_cast<E>(*value);
    throw std::invalid_argument("Unknown name \"" + std::string(text) + '"');
}

// Draws an index by its rate. What the rates leave of 1 falls to the last entry.
int Random(std::span<const float> rates);
// The band that a roll falls into when the rates are taken off it in turn; none when it passes them all.
std::optional<int> BandOf(std::span<const float> rates, float roll);

}  // namespace Util
