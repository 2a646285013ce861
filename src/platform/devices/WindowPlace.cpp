/*
 * Keeps the window's place in the preferences and works out a frame that fits the displays there
 * are now. A frame is the inside of the window, so `FitWindow` widens it by the borders, picks a
 * display and fits the whole to it, then shifts the corner back to the inside. It reads no
 * preferences itself: the caller passes the frame from `Stored` and keeps the result with `Store`.
 */
#include "platform/devices/WindowPlace.h"

#include <fmt/format.h>

#include <array>
#include <string>

#include "engine/base/Logging.h"
#include "engine/base/Prefs.h"
#include "engine/base/Text.h"

namespace {

// "x/y/width/height".
constexpr std::string_view kFrame = "WindowPlace";
// These two are 1 or 0, and only 1 is on.
constexpr std::string_view kMaximised = "MaximisedOn";
constexpr std::string_view kFullScreen = "FullScreenOn";
constexpr std::string_view kKeys[] = {kFrame, kMaximised, kFullScreen};

constexpr Vec2 kLargestOpeningSize{640, 1136};
// Leaves room for the title bar.
constexpr float kShareOfScreen = 0.92f;
// No display is larger; a larger stored size is damage.
constexpr int kLargestSize = 1 << 16;

std::optional<DesktopRect> ParseFrame(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, '/');
    if (parts.size() != 4) return std::nullopt;
    std::array<int, 4> values{};
    for (size_t i = 0; i < parts.size(); ++i) {
        const auto value = ParseInt(parts[i]);
        if (!value) return std::nullopt;
        values[i] = *value;
    }
    const DesktopRect frame{{values[0], values[1]}, {values[2], values[3]}};
    // Only the size is checked, to 1 to 65536 on both axes. The corner may be negative, as a
    // display can lie left of or above the origin.
    const bool sized = glm::all(glm::greaterThan(frame.size, IVec2(0))) &&
                       glm::all(glm::lessThanEqual(frame.size, IVec2(kLargestSize)));
    return sized ? std::optional(frame) : std::nullopt;
}

// The shared area, 0 when the two are apart or only touch. Each axis stops at 0, or two negative
// gaps would multiply to a positive area. 64 bits, because 65536 x 65536 does not fit in 32.
int64_t Overlap(const DesktopRect& a, const DesktopRect& b) {
    int64_t area = 1;
    for (int axis = 0; axis < 2; ++axis) {
        const int64_t low = std::max<int64_t>(a.corner[axis], b.corner[axis]);
        const int64_t high = std::min(int64_t{a.corner[axis]} + a.size[axis], int64_t{b.corner[axis]} + b.size[axis]);
        area *= std::max<int64_t>(high - low, 0);
    }
    return area;
}

IVec2 Centred(IVec2 size, const DesktopRect& display) {
    return display.corner + (display.size - size) / 2;
}

}  // namespace

WindowPlace WindowPlace::Stored() {
    WindowPlace place{.maximised = Prefs::GetInt(kMaximised) == 1, .fullScreen = Prefs::GetInt(kFullScreen) == 1};
    // A missing frame is no error, unlike a damaged one; both leave `frame` empty.
    if (!Prefs::HasKey(kFrame)) return place;
    place.frame = ParseFrame(Prefs::GetString(kFrame));
    if (!place.frame) LogError("The stored window place is damaged, and the window opens as at first.");
    return place;
}

void WindowPlace::Store() const {
    if (frame) {
        Prefs::SetString(kFrame,
                         fmt::format("{}/{}/{}/{}", frame->corner.x, frame->corner.y, frame->size.x, frame->size.y));
    }
    Prefs::SetInt(kMaximised, maximised ? 1 : 0);
    Prefs::SetInt(kFullScreen, fullScreen ? 1 : 0);
}

std::span<const std::string_view> WindowPlace::Keys() {
    return kKeys;
}

DesktopRect FitWindow(const std::optional<DesktopRect>& stored, std::span<const DesktopRect> displays,
                      const WindowBorders& borders) {
    // Without a display to go by, one just large enough for the opening size.
    static const DesktopRect kAssumedDisplay{{0, 0}, glm::ceil(kLargestOpeningSize / kShareOfScreen)};
    if (displays.empty()) displays = {&kAssumedDisplay, 1};
    // It is the whole window, borders and all, that has to be on the display.
    const IVec2 before{borders.left, borders.top};
    const IVec2 edges = before + IVec2{borders.right, borders.bottom};

    if (!stored) {
        const DesktopRect& first = displays.front();
        // On a 1920x1080 display the room is 2.76 across and about 0.875 down. The smaller one
        // scales both sides, giving 560x994; the 1.0 keeps a large display from enlarging the
        // window.
        const Vec2 room = Vec2(first.size) * kShareOfScreen / kLargestOpeningSize;
        const IVec2 size = glm::round(kLargestOpeningSize * std::min({room.x, room.y, 1.0f}));
        return {Centred(size + edges, first) + before, size};
    }

    const DesktopRect outside{stored->corner - before, stored->size + edges};
    const DesktopRect* home = &displays.front();
    int64_t most = 0;
    for (const DesktopRect& display : displays) {
        if (const int64_t overlap = Overlap(outside, display); overlap > most) {
            most = overlap;
            home = &display;
        }
    }
    // The display has the last word, even below the smallest size. That also keeps the upper bound
    // of the clamp below from falling under the lower one.
    const IVec2 size = glm::min(glm::max(stored->size, kSmallestWindowSize), home->size - edges);
    if (most == 0) return {Centred(size + edges, *home) + before, size};
    // With 4-pixel side borders, a window 648 wide in all at x 1700 on a 1920-wide display moves
    // to 1272, and its inside starts at 1276.
    return {glm::clamp(outside.corner, home->corner, home->corner + home->size - size - edges) + before, size};
}
