/*
 * Pins down what the JSON writer puts out, what the reader forgives or turns into null, and when
 * the getters throw.
 */
#include "engine/base/Json.h"

#include <gtest/gtest.h>

TEST(Json, WritesMembersInOrderAndInAscii) {
    const Json value = Json::Map{{"z", 1}, {"a", Json::List{0.1f, 2.0, true, Json()}}, {"text", "é\"\n😀"}};
    const std::string text = value.Dump();
    // 2.0 keeps its fraction so as not to read back as an integer, and the emoji becomes a
    // surrogate pair.
    EXPECT_EQ(text, R"({"z":1,"a":[0.1,2.0,true,null],"text":"\u00e9\"\n\ud83d\ude00"})");
    EXPECT_EQ(Json::Parse(text), value);
}

TEST(Json, ReadsUnknownWordsAsNullAndGoesOn) {
    EXPECT_EQ(Json::Parse("[True, NaN, 007, 1.50, \"a\tTrue\"]").Dump(), R"([null,null,7,1.5,"a\tTrue"])");
}

TEST(Json, MalformedTextIsNull) {
    // The last text is balanced, but nested too deeply to be accepted.
    for (const std::string& text : std::vector<std::string>{"", "[1,", "{\"a\":\"b", "\"\\",
                                                            std::string(100'000, '[') + std::string(100'000, ']')}) {
        EXPECT_TRUE(Json::Parse(text).IsNull()) << text.substr(0, 20);
    }
}

TEST(Json, StrictGettersThrow) {
    const Json record = Json::Parse(R"({"ID": 1.0, "Level": 3})");
    EXPECT_THROW(record["ID"].AsInt(), JsonError);
    EXPECT_THROW(record["Value"].AsInt(), JsonError);
    // The fallback replaces a missing value only; a present one wins, as below.
    EXPECT_EQ(record["Value"].AsInt(7), 7);
    EXPECT_EQ(record["Level"].AsInt(7), 3);
}
