#pragma once

#include "tests/support/PlayTest.h"

// A play test of screens that sell: it tells what the stored balances have paid.
class SpendingTest : public PlayTest {
protected:
    static constexpr std::string_view kNoGold = "enough gold";

    // Enters the game with that much gold, after these further commands of the driver.
    void EnterWith(int64_t gold, const std::string& more = {});
    // The stored gold that has gone since the last call, whatever guests have paid meanwhile.
    int64_t Spent();
    static int64_t Diamonds();
    // A screenshot, once the popup has come to rest.
    void Look(const std::string& shot);

private:
    int64_t mOwnGold = 0;
};
