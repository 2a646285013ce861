#pragma once

#include <string>

#include "foundation/tables/RowTable.h"

enum class SkillType {
    OfflineBuff,
    StreetBuildingPrice,
    TouchDoubleBuff,
    StreetBuildingTimeReduce,
    BubbleGoldPop,
    BubbleDiaPop,
    GiftBoxBuff,
    None
};
ENUM_NAMES(SkillType, "OfflineBuff", "StreetBuildingPrice", "TouchDoubleBuff", "StreetBuildingTimeReduce",
           "BubbleGoldPop", "BubbleDiaPop", "GiftBoxBuff", "None");

// A kind of landscape and its two skills.
struct LandScapeData : BVEntity {
    void Init(const JSONObject& data) override;

    // A long Korean name is broken into lines; `defaultName` never is.
    std::string name() const;
    std::string _name() const { return name(); }
    const std::string& defaultName() const { return BVEntity::name(); }
    // `ImageName`, or a stand-in when there is no such picture.
    std::string_view PictureName() const;
    bool HasSkill(SkillType skill) const { return SkillType_1 == skill || SkillType_2 == skill; }

    // The gold of one bubble at the street's present income, and the hours between two diamond bubbles.
    int64_t BubbleGold(float skillValue) const;
    static float BubbleDiaHours(float skillValue);

    SkillType SkillType_1 = SkillType::None;
    SkillType SkillType_2 = SkillType::None;
    int Grade = 0;
    std::string ImageName;
    std::string IconName;
    float BasicValue_1 = 0;
    float BasicValue_2 = 0;
    int MultipleCount_1 = 0;
    int MultipleCount_2 = 0;
    // A skill's value is shown as `Format(ViewFormat, value * ViewRate)`.
    int ViewRate = 0;
    std::string ViewFormat;
};

class LandScapeTable final : public RowTable<LandScapeTable, LandScapeData> {
public:
    static constexpr std::string_view tableName = "LandScapes";
};

// One landscape level, its id.
struct LandScapeEnchantsData : BVEntity {
    void Init(const JSONObject& data) override;
    void Update(const JSONObject& data) override { Init(data); }

    float Buff = 0;
    float BasicTotalBuff = 0;
    // The gold and the pieces that lead on to the next level, and those spent on the way to this one.
    int EnchantPrice = 0;
    int TotalEnchantPrice = 0;
    int NeedCount = 0;
    int TotalNeedCount = 0;
};

class LandScapeEnchantsTable final : public RowTable<LandScapeEnchantsTable, LandScapeEnchantsData> {
public:
    static constexpr std::string_view tableName = "LandScapeEnchants";
};
