/*
 * Fills landscape kinds and landscape levels from their table rows and works out what a kind's
 * bubbles yield. LandScapeSlot calls the two bubble formulas with a skill's value, which raises
 * the gold of one and shortens the wait of the other.
 */
#include "world/landscapes/LandScapeTable.h"

#include <cmath>

#include "engine/render/Pictures.h"
#include "foundation/Config.h"
#include "foundation/ConfigTable.h"
#include "foundation/Util.h"
#include "ui/localisation/LangPack.h"
#include "world/buildings/BuildingManager.h"

namespace {

constexpr int kLongKoreanName = 6;

// Spaces count too. The length in bytes would not do, as a Hangul syllable takes three in UTF-8.
int CharacterCount(std::string_view text) {
    int count = 0;
    for (; !text.empty(); text.remove_prefix(FirstCharacterLength(text))) ++count;
    return count;
}

}  // namespace

void LandScapeData::Init(const JSONObject& data) {
    BVEntity::Init(data);
    SkillType_1 = Util::Parse<SkillType>(data.GetString("SkillType_1"));
    SkillType_2 = Util::Parse<SkillType>(data.GetString("SkillType_2"));
    Grade = data.GetInt("Grade");
    ImageName = data.GetString("ImageName");
    IconName = data.GetString("IconName");
    BasicValue_1 = data.GetFloat("BasicValue_1");
    BasicValue_2 = data.GetFloat("BasicValue_2");
    MultipleCount_1 = data.GetInt("MultipleCount_1");
    MultipleCount_2 = data.GetInt("MultipleCount_2");
    ViewRate = data.GetInt("ViewRate");
    ViewFormat = data.GetString("ViewFormat");
}

std::string LandScapeData::name() const {
    // Every space becomes a line break, so a long name without spaces stays on one line.
    const bool breaks = LangPack::langType() == LangType::KOR && CharacterCount(defaultName()) >= kLongKoreanName;
    return breaks ? Replace(defaultName(), " ", "\n") : defaultName();
}

std::string_view LandScapeData::PictureName() const {
    return Pictures::Find(ImageName) ? std::string_view(ImageName) : "figure_1";
}

int64_t LandScapeData::BubbleGold(float skillValue) const {
    const int64_t perSecond = ToInt64(std::floor(BuildingManager::Instance().GetBuildingGoldPerSecDefault()));
    // Grades start at 1, so grade 1 reads the first entry.
    const int64_t base = SaturatingMultiply(perSecond, ConfigTable::LandScapeBubbleGoldGrades().at(Grade - 1));
    // An income of 100 a second, a grade entry of 60 and a skill value of 0.5 give 9000.
    return ToInt64(std::floor((skillValue + 1) * static_cast<float>(base)));
}

float LandScapeData::BubbleDiaHours(float skillValue) {
    constexpr float hours = Config::CONST_LANDSCAPE_DIAPOP_TIMEVALUE_HOUR;
    // A skill value of 0.25 takes a quarter off the wait.
    return hours - skillValue * hours;
}

void LandScapeEnchantsData::Init(const JSONObject& data) {
    BVEntity::Init(data);
    Buff = data.GetFloat("Buff");
    BasicTotalBuff = data.GetFloat("BasicTotalBuff");
    EnchantPrice = data.GetInt("EnchantPrice");
    TotalEnchantPrice = data.GetInt("TotalEnchantPrice");
    NeedCount = data.GetInt("NeedCount");
    TotalNeedCount = data.GetInt("TotalNeedCount");
}
