#pragma once

#include <gtest/gtest.h>

#include "engine/base/DateTime.h"
#include "engine/base/Prefs.h"
#include "foundation/Config.h"
#include "player/VLUser.h"

// A new player with the shipped tables, at noon on Wednesday 3 January 2024, without any scene.
class PlayerFixture : public testing::Test {
protected:
    PlayerFixture();

    // Loads the stored keys as a new process would; what was not stored is lost.
    static void Restart();
    // Sets the wall clock, for example to "2024-01-08 00:00".
    static void SetClock(std::string_view dateAndTime);
    // Carries the loaded game through its own backup, as to another device: the backup is taken, and restores what
    // the game held.
    static void ExpectItsBackupRestores();

    static VLUser& User() { return VLUser::Instance(); }
};
