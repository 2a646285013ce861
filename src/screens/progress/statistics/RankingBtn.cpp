/*
 * Takes a tap through sign-in, score report and leaderboard, in that order. OnClick shows the busy
 * indicator and Rangking signs in if needed, then RankingScoreUp reports the score and, if that
 * succeeds, shows the board. Each way out, failed or not, hides the indicator once to match the
 * Show in OnClick, and a new exit must do the same.
 */
#include "screens/progress/statistics/RankingBtn.h"

#include "engine/base/Format.h"
#include "engine/base/Logging.h"
#include "engine/layout/Schema.h"
#include "foundation/Config.h"
#include "platform/online/GameService.h"
#include "player/RecordManager.h"
#include "player/VLUser.h"
#include "ui/alerts/AlertManager.h"
#include "ui/alerts/CommonIndicatorManager.h"

REGISTER_COMPONENT(RankingBtn, SettingClick);

namespace {

struct Entry {
    // A view and not a copy. The report's callback keeps it too, so the id's text must outlive the
    // request.
    std::string_view board;
    int64_t score;
};

Entry EntryFor(RangkingType type) {
    const RecordManager& records = RecordManager::Instance();
    if (type == RangkingType::GoldPerSec)
        return {Config::LEADERBOARD_GOLDPERSEC_ID, records.Get(RecordType::GoldPerSec)};
    if (type == RangkingType::GuestEntraceCount)
        return {Config::LEADERBOARD_GUESTENTRACECOUNT_ID, records.Get(RecordType::GuestCount)};
    // Takes PropertyPoint, and would take any type added without a branch of its own.
    return {Config::LEADERBOARD_PROPERTYPOINT_ID, VLUser::Instance().TotalMyPropertyValue()};
}

void LogDismissal(const std::string& error) {
    LogInfo("Leaderboard view dismissed.");
    LogInfo(Format("Error= {0}.", error));
}

}  // namespace

void RankingBtn::Describe(Schema<RankingBtn>& schema) {
    schema.Field("TypeRanking", &RankingBtn::TypeRanking);
}

void RankingBtn::OnClick() {
    SettingClick::OnClick();
    CommonIndicatorManager::Show();
    Rangking(TypeRanking);
}

void RankingBtn::Rangking(RangkingType type) {
    if (!GameService::IsAvailable()) return CommonIndicatorManager::Hide(1);
    if (GameService::IsSignedIn()) return RankingScoreUp(type);
    GameService::SignIn([type](bool success, const std::string& error) {
        if (!success) {
            LogInfo("Sign-In Failed with error " + error);
            return CommonIndicatorManager::Hide(1);
        }
        LogInfo("Sign-In Successfully");
        LogInfo("Local User Details : " + GameService::UserId());
        RankingScoreUp(type);
    });
}

void RankingBtn::RankingScoreUp(RangkingType type) {
    // Read after any sign-in, so the score is the one that holds when it is reported.
    const Entry entry = EntryFor(type);
    LogInfo(Format("{0} Ranking up Data", NameOf(type)));
    LogInfo(Format("Record Value = {0}", entry.score));
    // The board is captured by value, because the entry may be gone when the answer comes.
    GameService::ReportScore(entry.board, entry.score, [board = entry.board](bool success, const std::string& error) {
        if (success) {
            LogInfo(Format("Request to report score to leaderboard with GID= {0} finished successfully.", board));
            GameService::ShowLeaderboard(board, GameService::TimeScope::Today, LogDismissal);
        } else {
            LogInfo(Format("Request to report score to leaderboard with GID= {0} failed.", board));
            LogInfo(Format("Error= {0}.", error));
            // Other errors are logged without telling the player.
            if (error.find("NETWORK") != error.npos)
                AlertManager::Instance()->ShowWarningText(AlertManager::WaringType::Internet);
        }
        // Does not wait for the leaderboard to be dismissed.
        CommonIndicatorManager::Hide(1);
    });
}
