/*
 * Works out what was paid from stored values, not from labels.
 */
#include "tests/support/SpendingTest.h"

#include "foundation/Config.h"
#include "foundation/Stored.h"
#include "player/RecordManager.h"

void SpendingTest::EnterWith(int64_t gold, const std::string& more) {
    Prefs::SetString(Config::SAVE_GOLD_KEY, std::to_string(gold));
    Script(more);
    EnterGame();
    Wait(1);
    // Drops the result: this call only sets the starting balance.
    Spent();
}

// Revenue is subtracted to leave out guests' payments: from 1000 gold, 300 spent and 50 earned
// store 750, so 700 is left and 300 returned.
int64_t SpendingTest::Spent() {
    const int64_t own =
        Stored::GetInt64(Config::SAVE_GOLD_KEY).value() - RecordManager::Instance().Get(RecordType::Revenue);
    return std::exchange(mOwnGold, own) - own;
}

int64_t SpendingTest::Diamonds() {
    return Stored::GetInt64(Config::SAVE_CASH_KEY).value();
}

void SpendingTest::Look(const std::string& shot) {
    Wait(0.6);
    Shot(shot);
}
