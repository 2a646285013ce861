#include "platform/devices/WindowPlace.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/base/Prefs.h"

namespace {

// A wide screen less its panel, and a smaller one to its right.
constexpr DesktopRect kDisplays[] = {{{0, 0}, {1920, 1040}}, {{1920, 0}, {1280, 1024}}};
// The largest portrait window that leaves room for a title bar on the first, centred there.
constexpr DesktopRect kOpening{{690, 41}, {539, 957}};
constexpr WindowBorders kTitleBar{.top = 20, .left = 1, .bottom = 5, .right = 1};

std::string Show(const DesktopRect& rect) {
    return fmt::format("{},{} {}x{}", rect.corner.x, rect.corner.y, rect.size.x, rect.size.y);
}

}  // namespace

TEST(WindowPlace, OpensWhereItWasLeftAsFarAsTheDisplaysAllowAndAsAtFirstAfterDamage) {
    const struct {
        std::optional<std::string> stored;
        DesktopRect opens;
        WindowBorders borders{};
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
        // The title bar and the edges stay on the display too.
        {std::nullopt, {{690, 49}, {539, 957}}, kTitleBar},
        {"100/100/400/700", {{100, 100}, {400, 700}}, kTitleBar},
        {"0/5/400/700", {{1, 20}, {400, 700}}, kTitleBar},
        {"1700/900/400/700", {{1519, 335}, {400, 700}}, kTitleBar},
        {"100/100/5000/5000", {{1, 20}, {1918, 1015}}, kTitleBar},
        // Left at 560x994 on a screen of 1080 rows, and opened on one of 1024.
        {"2600/43/560/994", {{2600, 25}, {560, 994}}, kTitleBar},
        {"2600/43/560/1100", {{2600, 20}, {560, 999}}, kTitleBar},
        {"9000/9000/400/700", {{760, 177}, {400, 700}}, kTitleBar},
    };
    for (const auto& [stored, opens, borders] : cases) {
        Prefs::DeleteAll();
        if (stored) Prefs::SetString("WindowPlace", *stored);
        const WindowPlace place = WindowPlace::Stored();
        EXPECT_EQ(Show(FitWindow(place.frame, kDisplays, borders)), Show(opens)) << stored.value_or("(none)");
        EXPECT_FALSE(place.maximised || place.fullScreen);
    }

    Prefs::DeleteAll();
    EXPECT_EQ(FitWindow(std::nullopt, {}).size, IVec2(640, 1136));
}

TEST(WindowPlace, IsStoredAsItWasAndOnlyAOneIsMaximisedOrFullScreen) {
    const WindowPlace place{.frame = DesktopRect{{-40, 12}, {400, 700}}, .maximised = true, .fullScreen = true};
    place.Store();
    // As the releases before stored them, which knew nothing of maximised windows.
    EXPECT_EQ(Prefs::All().at("WindowPlace"), PrefValue("-40/12/400/700"));
    EXPECT_EQ(Prefs::All().at("FullScreenOn"), PrefValue(1));
    const WindowPlace read = WindowPlace::Stored();
    EXPECT_EQ(read.frame, place.frame);
    EXPECT_TRUE(read.maximised && read.fullScreen);
    Prefs::DeleteKey("MaximisedOn");
    EXPECT_FALSE(WindowPlace::Stored().maximised);

    for (const PrefValue& flag : {PrefValue(0), PrefValue(2), PrefValue(-1), PrefValue("1"), PrefValue(1.0f)}) {
        Prefs::Set("MaximisedOn", flag);
        Prefs::Set("FullScreenOn", flag);
        const WindowPlace damaged = WindowPlace::Stored();
        EXPECT_FALSE(damaged.maximised || damaged.fullScreen) << flag.index();
    }
}
