#pragma once

#include "engine/base/DateTime.h"

// How long the player has played, and when they last left.
class PlayClock {
public:
    // As of the last `SaveTotalTime`.
    TimeSpan TotalTime() const { return m_TotalTime; }
    // Play time counts from now.
    void SaveStartTime() { m_StartTime = WallClock::Now(); }
    void SaveTotalTime();
    void LoadTotalTime();

    DateTime QuitTime() const { return m_quitTime; }
    // The time away, less a grace of a few minutes; negative within it.
    TimeSpan GetQuitTimeDistance() const;
    void SaveQuitTime();
    void LoadQuitTime();

    // Notes the player's last input.
    void SaveControllTime() { m_ControllTime = WallClock::Now(); }

protected:
    // The part of the time away that lies before `end`.
    TimeSpan AbsenceUntil(DateTime end) const;

private:
    DateTime m_StartTime = WallClock::Now();
    TimeSpan m_TotalTime;
    DateTime m_ControllTime;
    DateTime m_quitTime = WallClock::Now();
};
