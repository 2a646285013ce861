#pragma once

#include "screens/progress/settings/SettingClick.h"

enum class RangkingType { GoldPerSec, GuestEntraceCount, PropertyPoint };
ENUM_NAMES(RangkingType, "GoldPerSec", "GuestEntraceCount", "PropertyPoint");

// Reports the player's score to one leaderboard and shows it, signing in first if need be.
class RankingBtn final : public SettingClick {
public:
    static void Describe(Schema<RankingBtn>& schema);

    void OnClick() override;

private:
    // Static, because the service may answer after the button is gone.
    static void Rangking(RangkingType type);
    static void RankingScoreUp(RangkingType type);

    RangkingType TypeRanking = RangkingType::GoldPerSec;
};
