/*
 * Packs small source trees in a scratch folder and checks the pages, the index and the number that
 * Pack returns, which is 0 when nothing was left to do. Tests write sources, call PackAll, change
 * something and call it again; output and cache stay in place between the calls, so the later ones
 * show what is redone. The last test handles a waveform directly, without files.
 */
#include "tools/packer/Packer.h"

#include <gmock/gmock.h>

#include "tools/packer/Image.h"
#include "tools/packer/Waveform.h"

namespace packer {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The box starts at -4 -8, so that the index has an origin other than zero to record.
constexpr const char* kRedSquare = R"(<symbol id="square" viewBox="-4 -8 8 8" data-slice="1 2 3 4">
    <rect x="-4" y="-8" width="8" height="8" fill="#F00"/></symbol>)";

class PackerTest : public testing::Test {
protected:
    void Write(const std::string& path, const std::string& text) { WriteFile(folder / "source" / path, text); }
    void WriteSheet(const std::string& path, const std::string& body) { Write(path, "<svg>" + body + "</svg>"); }
    size_t PackAll() { return Pack(folder / "source", folder / "out", folder / "cache"); }
    Image Page(const std::string& name) { return Image::LoadPng(folder / "out/pictures" / name); }

    ScratchFolder folder;
};

TEST_F(PackerTest, IndexesPicturesAndPreparesTheirEdgesForFiltering) {
    WriteSheet("art/atlas/Icons/a.svg", kRedSquare);
    WriteSheet("art/textures/Loose/b.svg", R"(<symbol id="bar" viewBox="0 0 8 4" data-icon="Small 4">
        <rect width="4" height="4" fill="#0F0"/></symbol>)");
    PackAll();

    const std::string index = ReadFile(folder / "out/pictures/index.tsv");
    // The 8 by 8 square lies at 2,2 on a page of 12 by 12, which leaves 2 on each side. Then come
    // the box's origin with its signs turned, 4 and 8, and the four slices.
    EXPECT_THAT(index, HasSubstr("square\tIcons\tIcons-1\t12\t12\t2\t2\t8\t8\t4\t8\t1\t2\t3\t4\n"));
    EXPECT_THAT(index, HasSubstr("Loose/bar\t\tLoose/bar\t8\t4\t0\t0\t8\t4\t0\t0\t0\t0\t0\t0\n"));
    // At double size the square ends before pixel 20, so pixel 23 lies in the margin and is red
    // only if the edge was carried outwards.
    EXPECT_EQ(Page("Icons-1@2x.png").At(23, 23), (Pixel{255, 0, 0, 255})) << "the edge is extruded";
    // The green ends at x 3. The clear pixel beside it must still hold green, or filtering would
    // mix in another colour at the edge.
    EXPECT_EQ(Page("Loose/bar@1x.png").At(4, 1), (Pixel{0, 255, 0, 0})) << "the colour bleeds";
    EXPECT_THAT(index, HasSubstr("icon_bar\tSmall\t"));
    // The bar of 8 by 4 becomes 4 by 2 in an icon of 4 by 4. With the margin of 2, the icon covers
    // rows 2 to 5 and the bar rows 4 and 5.
    EXPECT_EQ(Page("Small-1@1x.png").At(2, 3).a, 0) << "an icon keeps its proportions";
    EXPECT_EQ(Page("Small-1@1x.png").At(2, 5).a, 255) << "and stands on the bottom edge";
}

TEST_F(PackerTest, RedoesOnlyWhatAChangeReachesAndRemovesWhatIsGone) {
    const std::string inner = R"(<g id="outer"><use href="#inner"/></g><rect id="inner" width="2" height="2" )";
    WriteSheet("art/kit/kit.svg", inner + R"(fill="#F00"/>)");
    // The picture names only "outer", which in turn uses "inner". A new fill of "inner" must reach
    // it through both steps.
    WriteSheet("art/textures/T/a.svg", R"(<symbol id="user" viewBox="0 0 2 2"><use href="#outer"/></symbol>)");
    WriteSheet("art/textures/T/b.svg", kRedSquare);
    Write("tables/Old.tsv", "old");
    PackAll();
    EXPECT_EQ(ReadFile(folder / "out/tables/Old.tsv"), "old");
    EXPECT_EQ(PackAll(), 0U);

    WriteSheet("art/kit/kit.svg", inner + R"(fill="#00F"/>)");
    fs::remove(folder / "source/tables/Old.tsv");
    EXPECT_EQ(PackAll(), 2U);
    EXPECT_EQ(Page("T/user@1x.png").At(0, 0), (Pixel{0, 0, 255, 255}));
    EXPECT_FALSE(fs::exists(folder / "out/tables/Old.tsv"));
}

TEST_F(PackerTest, ALastLineCutShortIsForgottenAndNotRemoved) {
    Write("tables/Old.tsv", "old");
    PackAll();
    // As a run stopped while writing the manifest would leave it: the torn line names a folder.
    const std::string manifest = ReadFile(folder / "out/.manifest");
    // The cut leaves "tables" as the last path, and that folder still holds the packed table. The
    // next run packs the table anew, and the one after finds nothing to do.
    WriteFile(folder / "out/.manifest", manifest.substr(0, manifest.rfind("/Old.tsv")));
    EXPECT_EQ(PackAll(), 1U);
    EXPECT_EQ(ReadFile(folder / "out/tables/Old.tsv"), "old");
    EXPECT_EQ(PackAll(), 0U);
}

TEST_F(PackerTest, NamesTheFileAtFault) {
    WriteSheet("art/atlas/A/first.svg", kRedSquare);
    // Each fault is written alone and removed again, so the path in the message can only be its
    // own. The first repeats an id of another atlas; in the tune, the second bar has five quarter
    // notes where four fit.
    const std::pair<std::string, std::string> faults[] = {
        {"art/atlas/B/twice.svg", std::string("<svg>") + kRedSquare + "</svg>"},
        {"art/atlas/B/unclosed.svg", "<svg><symbol></svg>"},
        {"art/atlas/B/fraction.svg", R"(<svg><symbol id="x" viewBox="0 0 4 4.5"/></svg>)"},
        {"art/textures/T/escape.svg", R"(<svg><symbol id="../../../../x" viewBox="0 0 4 4"/></svg>)"},
        {"audio/miscounted.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|CDEFG|CDEF|\n"},
        {"audio/unknown.sfx", "synth 0.1 sine 440 wobble\n"},
    };
    for (const auto& [path, text] : faults) {
        Write(path, text);
        EXPECT_THAT([&] { PackAll(); }, ThrowsMessage<FileError>(HasSubstr(path)));
        fs::remove(folder / "source" / path);
    }
}

TEST(WaveformTest, ALoopCarriesItsTailOverTheStartAndNeverClips) {
    constexpr size_t kSecond = Waveform::kRate * Waveform::kChannels;
    std::vector<float> samples(kSecond + 10);
    // This sample lies 4 past the end of the loop, so folding at one second must bring it to index
    // 4. The bounds below then show that levelling raised it well above 0.1 without reaching full
    // scale.
    samples[kSecond + 4] = 0.1F;
    Waveform sound(samples);
    sound.Fold(1);
    sound.Level(-10, 1);

    EXPECT_EQ(sound.Samples().size(), kSecond);
    EXPECT_GT(sound.Samples()[4], 0.5F);
    EXPECT_LT(sound.Samples()[4], 1.0F);
}

}  // namespace
}  // namespace packer
