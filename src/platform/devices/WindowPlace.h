#pragma once

#include <optional>
#include <span>

#include "engine/base/Math.h"

// A rectangle of the desktop, in the units of its pointer positions.
struct DesktopRect {
    IVec2 corner{0};
    IVec2 size{0};

    bool operator==(const DesktopRect&) const = default;
};

// Where the player's window stands between runs. It is kept with the device's own preferences, beside the language
// and the sound switches, and so it is no part of the cloud backup.
struct WindowPlace {
    // The window's frame when it is not on the full screen. None when nothing sound is stored.
    std::optional<DesktopRect> frame;
    bool fullScreen = false;

    static WindowPlace Stored();
    void Store() const;
};

// The player's window is never smaller.
inline constexpr IVec2 kSmallestWindowSize{180, 320};

// The frame to open with, given the usable bounds of the displays: the stored frame on the display that holds most of
// it, made to fit there; the largest portrait frame that fits the first display when nothing is stored; and the stored
// size centred on the first display when the stored frame is on none of them.
DesktopRect FitWindow(const std::optional<DesktopRect>& stored, std::span<const DesktopRect> displays);
