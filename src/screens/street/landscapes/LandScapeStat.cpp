/*
 * Shows one skill of a landscape: its icon, a sentence about it, the current value and the value
 * at the next level. SettingStat serves owned landscapes and SetStatWithData a bare table row,
 * which has basic values and no next one. Both go through ShowSkill first, which hides the whole
 * line for None and tells them to stop.
 */
#include "screens/street/landscapes/LandScapeStat.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Config.h"
#include "foundation/Util.h"
#include "screens/street/landscapes/LandScapeLook.h"
#include "ui/localisation/LangPack.h"
#include "world/landscapes/LandScape.h"

REGISTER_COMPONENT(LandScapeStat, Component);

namespace {

constexpr std::string_view c_LandScapeLangcode = "LandScapeDetailPopup_Des_{0}";

// Of the values of the row's two skills, the one that belongs to `skill`.
float ValueOf(const LandScapeData& row, SkillType skill, float first, float second) {
    // A row with skills A and B and values 5 and 8 gives 5 for A, 8 for B and 0 for any other
    // skill. If both skills are the same, the first value wins.
    return skill == row.SkillType_1 ? first : skill == row.SkillType_2 ? second : 0;
}

float BasicValue(const LandScapeData& row, SkillType skill) {
    return ValueOf(row, skill, row.BasicValue_1, row.BasicValue_2);
}

std::string ValueText(const LandScapeData& row, float value) {
    // The rate scales the stored value for display: 0.25 at a rate of 100 reaches the format as
    // 25.
    return Format(row.ViewFormat, value * static_cast<float>(row.ViewRate));
}

}  // namespace

void LandScapeStat::Describe(Schema<LandScapeStat>& schema) {
    schema.Field("mTypeIcon", &LandScapeStat::mTypeIcon);
    schema.Field("mLangLabel", &LandScapeStat::mLangLabel);
    schema.Field("mCurrentValue", &LandScapeStat::mCurrentValue);
    schema.Field("mNextValue", &LandScapeStat::mNextValue);
    schema.Field("mArrow", &LandScapeStat::mArrow);
}

void LandScapeStat::SettingStat(const LandScape* land, SkillType skill) {
    if (!land || !ShowSkill(*land->Data(), land, skill)) return;
    const LandScapeData& row = *land->Data();
    const float value = ValueOf(row, skill, land->GetBuffValue_1(), land->GetBuffValue_2());
    const float next = ValueOf(row, skill, land->NextBuffValue_1(), land->NextBuffValue_2());
    // At the top level the current value is marked as MAX and centred, and the next call hides the
    // next value with its arrow.
    TypeStatSetting(ValueText(row, value), land->IsMaxLevel());
    TypeStatNextSetting(ValueText(row, next), land->IsMaxLevel());
}

void LandScapeStat::SetStatWithData(const LandScapeData* row, SkillType skill) {
    if (!row || !ShowSkill(*row, nullptr, skill)) return;
    TypeStatSetting(ValueText(*row, BasicValue(*row, skill)), false);
    // An empty text means that there is no next value to show.
    TypeStatNextSetting({}, false);
}

bool LandScapeStat::ShowSkill(const LandScapeData& row, const LandScape* land, SkillType skill) {
    // Also switches the node back on, so a line hidden earlier can be used for another skill.
    GetNode().SetActive(skill != SkillType::None);
    if (skill == SkillType::None) return false;
    SetSprite(mTypeIcon, LandScapeLook::SkillIcon(skill));
    TypeLangSetting(LangPack::Get(Format(c_LandScapeLangcode, skill)), row, land);
    return true;
}

void LandScapeStat::TypeLangSetting(const std::string& text, const LandScapeData& row, const LandScape* land) {
    // An owned landscape answers with its present buff, a bare row with its basic value.
    const auto buff = [&](SkillType skill) { return land ? land->GetBuffValue(skill) : BasicValue(row, skill); };
    if (row.HasSkill(SkillType::BubbleGoldPop)) {
        const std::string time = LangPack::Get("TimeFormat_Lang_MM", Config::CONST_LANDSCAPE_GOLDPOP_TIMEVALUE_MIN);
        // The sentence names the gold itself, which the row works out from the buff.
        const int64_t gold = row.BubbleGold(buff(SkillType::BubbleGoldPop));
        SetText(mLangLabel, Format(text, time, Util::NumberSymbol(gold, true)));
    } else if (row.HasSkill(SkillType::BubbleDiaPop)) {
        // Hours become whole seconds before they are split: 1.5 hours are 5400 seconds, shown as 1
        // hour and 30 minutes.
        const int seconds = ToInt(LandScapeData::BubbleDiaHours(buff(SkillType::BubbleDiaPop)) * 3600);
        const std::string time = LangPack::Get("TimeFormat_Lang_HHMM", seconds / 3600, seconds % 3600 / 60);
        SetText(mLangLabel, Format(text, time, row.Grade));
    } else {
        SetColor(mLangLabel, Util::ActiveLabelColor);
        SetText(mLangLabel, text);
    }
}

void LandScapeStat::TypeStatSetting(std::string_view text, bool isMax) {
    if (!mCurrentValue) return;
    mCurrentValue->SetText(Format(isMax ? "[FE9500]{0} (MAX)" : "[3A2B21]{0}", text));
    if (!isMax) return;
    // With the arrow and the next value gone, the text is centred on its parent's origin.
    mCurrentValue->GetNode().SetPivot(Vec2{0.5f});
    mCurrentValue->GetNode().SetPosition(Vec2{0});
}

void LandScapeStat::TypeStatNextSetting(std::string_view text, bool isMax) {
    if (!mNextValue) return;
    // The arrow and the next value are left as they are here; they are hidden below when there is
    // nothing to compare with.
    if (!isMax && !text.empty()) return mNextValue->SetText(text);
    SetActive(mNextValue, false);
    SetActive(mArrow, false);
    if (mCurrentValue) mCurrentValue->GetNode().SetPosition(Vec2{0});
}
