/*
 * Pins down the results of small helpers for numbers, text, random picks, angles, links and
 * enumerations, mostly at the edges where they change behaviour. The tests do not build on one
 * another. Where two helpers look alike but differ, both are called with the same or similar
 * input, so the difference is on record.
 */
#include "foundation/Util.h"

#include <gmock/gmock.h>

#include <set>

#include "foundation/EnumDictionary.h"
#include "foundation/LangType.h"
#include "foundation/util/Arrays.h"
#include "foundation/util/Encoding.h"
#include "foundation/util/Geometry.h"
#include "foundation/util/Requests.h"
#include "foundation/util/Well512.h"
#include "platform/Desktop.h"
#include "platform/Files.h"

using testing::ElementsAre;

TEST(Util, AmountsAreGroupedAndShortened) {
    // Shortening starts just above 10,000 and changes to millions just above 100,000,000. It cuts
    // and does not round: 10,999 is 10K. Negative amounts are only grouped.
    const std::pair<int64_t, const char*> cases[] = {{0, "0"},
                                                     {10'000, "10,000"},
                                                     {10'001, "10K"},
                                                     {10'999, "10K"},
                                                     {100'000'000, "100,000K"},
                                                     {100'000'001, "100M"},
                                                     {INT64_MAX, "9,223,372,036,854M"},
                                                     {-123'456'789, "-123,456,789"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(Util::NumberSymbol(amount, true), text);
    EXPECT_EQ(Util::NumberSymbol(100'000'001), "100,000,001");
}

TEST(Util, ParsesEnumerations) {
    EXPECT_EQ(Util::Parse<LangType>(" chi_s "), LangType::CHI_S);
    // A number is taken even when no enumerator has that value, so callers cannot count on a named
    // result.
    EXPECT_EQ(Util::Parse<LangType>("99"), static_cast<LangType>(99));
    EXPECT_THROW(Util::Parse<LangType>(""), std::invalid_argument);
    EXPECT_THROW(Util::Parse<LangType>("Latin"), std::invalid_argument);
}

TEST(Util, TheTwoWeightedPicksDifferInTheirShortfall) {
    EXPECT_EQ(Util::Random(std::vector{0.0f, 0.0f, 0.0f}), 2);
    // The weights are not scaled to their total; if they were, index 2 would come up in a third of
    // the draws. A shortfall goes to the last index here, while BandOf reports it as nullopt.
    EXPECT_EQ(Util::Random(std::vector{0.0f, 2.0f, 1.0f}), 1);
    EXPECT_EQ(Util::Random({}), 0);
    // A roll on a border belongs to the next band: the first covers 0 up to but not including 0.5,
    // the second goes on to 0.8.
    EXPECT_EQ(Util::BandOf(std::vector{0.5f, 0.3f}, 0.5f), 1);
    EXPECT_EQ(Util::BandOf(std::vector{0.5f, 0.3f}, 0.9f), std::nullopt);
}

TEST(Util, RandReachesBothEndsAndShuffleLosesNothing) {
    std::set<int> drawn;
    for (int i = 0; i < 500; ++i) drawn.insert(Util::Rand(-1, 2));
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1, 2));
    // The slice takes two entries from index 1, giving 1 and 2, and two nines are added.
    std::vector<int> list = Util::ArrayConcat(Util::ArraySlice<int>({0, 1, 2, 3}, 2, 1), Util::ArrayCreate(2, 9));
    EXPECT_THAT(Util::Shuffle(list), testing::UnorderedElementsAre(1, 2, 9, 9));
}

TEST(Util, Digests) {
    const TemporaryFolder folder;
    WriteFileAtomically(folder.Path() / "file", "abc");
    EXPECT_EQ(Util::MD5File(folder.Path() / "file"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Util::MD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // Each character outside ASCII is hashed as a question mark, so such texts can share a digest.
    // The file digest above is in lower case, this one in upper case.
    EXPECT_EQ(Util::MD5("café"), Util::MD5("caf?"));
    EXPECT_ANY_THROW(Util::MD5File(folder.Path() / "missing"));
}

TEST(Util, Encodings) {
    EXPECT_FALSE(Util::IsValidBase64String("{ abcd"));
    // Passing the check does not mean that the text decodes, so a caller must still expect
    // Base64Decode to throw.
    EXPECT_TRUE(Util::IsValidBase64String("two more"));
    EXPECT_THROW(Util::Base64Decode("two more"), std::invalid_argument);
    EXPECT_EQ(Util::GetEnc64ToPlain(Util::GetPlainToEnc64("v거리 😀é")), "v거리 😀é");
    // Each broken sequence gives one replacement mark: the lone FF, the three bytes of a
    // surrogate, and the character cut off at the end.
    EXPECT_EQ(Util::GetUTF8Encoding("a\xFF\xED\xA0\x80é\xE2\x82"), "a\uFFFD\uFFFDé\uFFFD");
    EXPECT_EQ(Util::ToUpper("cœur, été, 거리"), "CŒUR, ÉTÉ, 거리");
}

TEST(Util, CutsNeverSplitACharacter) {
    // A Korean letter counts as two, so the whole text is 6 long. At 4 the second letter would
    // reach 5 and is left out.
    EXPECT_EQ(Util::CutLongText("a거리b", 4), "a거...");
    EXPECT_EQ(Util::CutLongText("a거리b", 6), "a거리b");
    // With é counting two, places 1 to 3 hold half of one é, the a, and half of the next; the
    // halves are dropped.
    EXPECT_EQ(Util::SubStringB("éaéb", 1, 3), "a");
    EXPECT_EQ(Util::SubStringB("abc", 9, 9), "");
}

TEST(Util, Angles) {
    EXPECT_NEAR(Util::ContAngle({0, 0, 1}, {1, 0, 0}), 90, 0.01);
    // The heights 5 and -5 play no part. On the ground, in x and z, the turn leads from (0, 1) to
    // (-1, 0).
    EXPECT_NEAR(Util::CalcAngle({0, 5, 1}, {-1, -5, 0}, 1), 270, 0.01);
    EXPECT_NEAR(Util::GetAngle({1, 1}, {1, 2}), 90, 0.01);
    // Same two points as above, but measured from the y axis instead of the x axis. The two names
    // differ only in the case of one letter.
    EXPECT_NEAR(Util::getAngle(1, 1, 1, 2), 0, 0.01);
}

TEST(Util, Requests) {
    Util::ParseData("a=1&b=2");
    EXPECT_EQ(Util::GetParseData("b"), "2");
    EXPECT_THROW(Util::ParseData("a=1&a=2"), std::invalid_argument);
    Util::SendMail("davi@example.org", "Hi&bcc=x", "a b");
    // The & and = are escaped, so the subject cannot add a field to the link.
    EXPECT_EQ(Desktop::LastLink(), "mailto:davi@example.org?subject=Hi%26bcc%3Dx&body=a%20b");
}

TEST(EnumDictionary, ANewEntryTakesThePlaceFreedLast) {
    enum class Key { A, B, C, D, E, F };
    Morvex::EnumDictionary<Key, int> numbers;
    for (Key key : {Key::D, Key::B, Key::C, Key::A}) numbers.Add(key, static_cast<int>(key));
    EXPECT_THROW(numbers.Add(Key::B, 9), std::invalid_argument);
    // The entries lie in the order D, B, C, A. Removing C and then D frees places 2 and 0; E takes
    // 0, freed last, and F takes 2. B is overwritten where it stands, so the values read 4, 11, 5,
    // 0.
    numbers.Remove(Key::C);
    numbers.Remove(Key::D);
    numbers.Set(Key::E, 4);
    numbers.Set(Key::F, 5);
    numbers.Set(Key::B, 11);
    EXPECT_THAT(std::vector(numbers.Values().begin(), numbers.Values().end()), ElementsAre(4, 11, 5, 0));
    EXPECT_EQ(numbers.TryGetValue(Key::C), std::nullopt);
}

TEST(ValueCastTo, RefusesWhatDoesNotFit) {
    EXPECT_EQ(Morvex::ValueCastTo<LangType>::From(int64_t{4}), LangType::JPN);
    // One more than the largest int.
    EXPECT_THROW(Morvex::ValueCastTo<int>::From(int64_t{1} << 31), std::overflow_error);
    EXPECT_THROW(Morvex::ValueCastTo<int>::From(3e9f), std::overflow_error);
}
