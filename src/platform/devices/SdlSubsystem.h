/*
 * Starts one SDL part when constructed and gives it back when destroyed, if the start worked; a
 * failed start shows only in `IsRunning`.
 */
#pragma once

#include <SDL.h>

// Keeps one part of SDL running.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 part) : mPart(part), mRunning(SDL_InitSubSystem(part) == 0) {}
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() {
        if (mRunning) SDL_QuitSubSystem(mPart);
    }

    bool IsRunning() const { return mRunning; }

private:
    Uint32 mPart;
    bool mRunning;
};
