#include "platform/devices/WindowPlace.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/base/Prefs.h"

namespace {

// A wide screen less its panel, and a smaller one to its right.
constexpr DesktopRect kDisplays[] = {{{0, 0}, {1920, 1040}}, {{1920, 0}, {1280, 1024}}};
// The largest portrait window that leaves room for a title bar on the first, centred there.
constexpr DesktopRect kOpening{{690, 41}, {539, 957}};

std::string Show(const DesktopRect& rect) {
    return fmt::format("{},{} {}x{}", rect.corner.x, rect.corner.y, rect.size.x, rect.size.y);
}

}  // namespace

TEST(WindowPlace, OpensWhereItWasLeftAsFarAsTheDisplaysAllowAndAsAtFirstAfterDamage) {
    const struct {
        std::optional<std::string> stored;
        DesktopRect opens;
    } cases[] = {
        {std::nullopt, kOpening},
        {"", kOpening},
        {"window", kOpening},
        {"100/100/400", kOpening},
        {"100/100/400/700/1", kOpening},
        {"100/x/400/700", kOpening},
        {"100/100/400.5/700", kOpening},
        {"100/100/0/700", kOpening},
        {"100/100/400/-700", kOpening},
        {"100/100/400/99999999", kOpening},
        {"100/100/400/700", {{100, 100}, {400, 700}}},
        {"2000/100/400/700", {{2000, 100}, {400, 700}}},
        // Mostly on the second display, so wholly on it.
        {"1800/100/400/700", {{1920, 100}, {400, 700}}},
        {"-300/-50/400/700", {{0, 0}, {400, 700}}},
        {"1700/900/400/700", {{1520, 340}, {400, 700}}},
        {"100/100/5000/5000", {{0, 0}, {1920, 1040}}},
        {"2500/100/3000/3000", {{1920, 0}, {1280, 1024}}},
        {"100/100/50/50", {{100, 100}, {180, 320}}},
        // On no display at all: the same size in the middle of the first.
        {"9000/9000/400/700", {{760, 170}, {400, 700}}},
        {"-2147483648/2147483647/65536/65536", {{0, 0}, {1920, 1040}}},
    };
    for (const auto& [stored, opens] : cases) {
        Prefs::DeleteAll();
        if (stored) Prefs::SetString("WindowPlace", *stored);
        const WindowPlace place = WindowPlace::Stored();
        EXPECT_EQ(Show(FitWindow(place.frame, kDisplays)), Show(opens)) << stored.value_or("(none)");
        EXPECT_FALSE(place.fullScreen);
    }

    Prefs::DeleteAll();
    EXPECT_EQ(FitWindow(std::nullopt, {}).size, IVec2(640, 1136));
}

TEST(WindowPlace, IsStoredAsItWasAndOnlyAOneIsFullScreen) {
    const WindowPlace place{.frame = DesktopRect{{-40, 12}, {400, 700}}, .fullScreen = true};
    place.Store();
    EXPECT_EQ(Prefs::GetString("WindowPlace"), "-40/12/400/700");
    const WindowPlace read = WindowPlace::Stored();
    EXPECT_EQ(read.frame, place.frame);
    EXPECT_TRUE(read.fullScreen);

    for (const PrefValue& flag : {PrefValue(0), PrefValue(2), PrefValue(-1), PrefValue("1"), PrefValue(1.0f)}) {
        Prefs::Set("FullScreenOn", flag);
        EXPECT_FALSE(WindowPlace::Stored().fullScreen) << flag.index();
    }
}
