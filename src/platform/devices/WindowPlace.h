#pragma once

#include <optional>
#include <span>
#include <string_view>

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
    // The window's inside when it is neither maximised nor on the full screen. None when nothing sound is stored.
    std::optional<DesktopRect> frame;
    bool maximised = false;
    bool fullScreen = false;

    static WindowPlace Stored();
    void Store() const;
    // The preferences that hold it. They belong to the desktop, not to the play, and outlive a wipe of the play.
    static std::span<const std::string_view> Keys();
};

// What the desktop draws around a window's inside: its title bar and edges.
struct WindowBorders {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

// The player's window is never smaller.
inline constexpr IVec2 kSmallestWindowSize{180, 320};

// The inside to open with, given the usable bounds of the displays and the borders: the stored one on the display that
// holds most of it, made to fit there with its borders; the largest portrait one that fits the first display when
// nothing is stored; and the stored size centred on the first display when the stored one is on none of them.
DesktopRect FitWindow(const std::optional<DesktopRect>& stored, std::span<const DesktopRect> displays,
                      const WindowBorders& borders = {});
