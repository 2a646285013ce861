#pragma once

#include "engine/base/EnumNames.h"
#include "foundation/tables/RowTable.h"

enum class AwardType { StreetAward, Street7Award, AdministrationAward, AllAward, None };
ENUM_NAMES(AwardType, "StreetAward", "Street7Award", "AdministrationAward", "AllAward", "None");

// One achievement and the diamonds that it pays.
class AwardData final : public BVEntity {
public:
    void Init(const JSONObject& data) override;

    AwardType Type = AwardType::StreetAward;
    // A street's id, or a building type for an administration award.
    int TargetID = 0;
    int Goal = 0;
    int GoalIncrease = 0;
    int RewardDiaValue = 0;
};

// The achievements. The one for having all others comes last.
class AwardTable final : public RowTable<AwardTable, AwardData> {
public:
    static constexpr std::string_view tableName = "Award";
};

// How far the player is with one achievement: open, complete or claimed.
class Award {
public:
    explicit Award(const AwardData* data) : m_data(data) {}
    // Throws `JsonError` for a damaged record. An id that the table lacks gives an award without data.
    explicit Award(const Json& stored);
    Json getSaveData() const;

    const AwardData* Data() const { return m_data; }
    int RewardDia() const { return m_data ? m_data->RewardDiaValue : 0; }
    bool IsReward() const { return Isreward; }

    // Pays the diamonds. The caller checks the flags first and saves afterwards.
    void OnReward();

    bool IsComplete = false;

private:
    const AwardData* m_data;
    bool Isreward = false;
};
