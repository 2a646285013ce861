#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "engine/base/Random.h"
#include "tools/driver/Inspection.h"

class Driver;

// Does at random whatever a player, a desktop or an ad network could do to the game, except quitting it. The same seed
// gives the same course.
class Monkey {
public:
    // `watch` is called after every frame, and after a pause or a resume.
    Monkey(Driver& driver, uint64_t seed, std::function<void()> watch);

    void Act();
    // Looks for a way to the running street, with nothing on top of it. False when there seems to be none.
    bool Escape();
    // Its latest deeds, one a line.
    std::string Diary() const;

private:
    void TapTarget();
    void TapRepeatedly();
    void TapTwoAtOnce();
    void TapAnywhere();
    void Hold();
    void Drag();
    void Pinch();
    void TurnWheel();
    void PressBack();
    void Idle();
    void StayAway();
    void JumpClock();
    void ChangeAds();

    Vec2 AnyPoint();
    // Of two reachable targets, the one whose kind it has tried less often.
    Vec2 AnyTarget();
    void Tap(Vec2 point);
    void Slide(Vec2 from, Vec2 to);
    void Press(Vec2 point, int finger = 0);
    void Move(Vec2 point, int finger = 0);
    void Release(int finger = 0);
    void Wait(double seconds);
    void Note(std::string deed);

    Driver& mDriver;
    RandomSource mRandom;
    std::function<void()> mWatch;
    std::map<std::string, int> mTries;
    std::deque<std::string> mDiary;
};

// A setting of the random tests, from the environment.
int NumberFromEnvironment(const char* variable, int fallback);
