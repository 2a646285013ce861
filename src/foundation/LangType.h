/*
 * Numbers the languages and counts them.
 */
#pragma once

#include "engine/base/EnumNames.h"

/* PrefsManager stores these numbers, so reordering them would change saved choices. OutOfIndex
   must stay last. */
enum class LangType { KOR, ENG, CHI_S, CHI_T, JPN, SPA, FRE, GER, OutOfIndex };
ENUM_NAMES(LangType, "KOR", "ENG", "CHI_S", "CHI_T", "JPN", "SPA", "FRE", "GER", "OutOfIndex");

inline constexpr int kLanguageCount = static_cast<int>(LangType::OutOfIndex);
