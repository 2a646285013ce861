#pragma once

#include <memory>

#include "engine/host/Audio.h"

// Audio as the frame loop sees it.
class Speaker : public Audio {
public:
    // The sound device, or silence where there is none.
    static std::unique_ptr<Speaker> Open();

    // Called once a frame.
    virtual void Advance(float realSeconds) = 0;
    // Holds every voice while the application is paused.
    virtual void SetSuspended(bool suspended) = 0;
};
