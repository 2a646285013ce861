/*
 * Feeds hand-written text to the JSON, table and CSV readers and checks the values, rows and error
 * messages that come out. Table tests write a file to a temporary folder and point the asset roots
 * at it for one load. Rows belong to the table class and stay after a test, so a test that needs
 * an empty table uses a class of its own.
 */
#include <gmock/gmock.h>

#include "engine/base/Assets.h"
#include "foundation/PrefsManager.h"
#include "foundation/tables/CSVParser.h"
#include "foundation/tables/RowTable.h"
#include "platform/Files.h"
#include "platform/UserFolders.h"

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

namespace {

class PetTable : public RowTable<PetTable, BVEntity> {
public:
    static constexpr std::string_view tableName = "Pets";
};

// The same file, in rows of its own that no other test has loaded.
class UnloadedPetTable : public RowTable<UnloadedPetTable, BVEntity> {
public:
    static constexpr std::string_view tableName = "Pets";
};

// The asset roots are shared by the whole process, so they are put back on both ways out.
// Otherwise later tests would search a folder that is already deleted. The error is passed on for
// the caller to match.
template <class Table = PetTable>
void LoadPets(std::string_view text) {
    const TemporaryFolder assets;
    WriteFileAtomically(assets.Path() / "tables/Pets.tsv", text);
    const std::vector<std::filesystem::path> roots = Assets::Roots();
    Assets::SetRoots({assets.Path()});
    try {
        Table::loadDatas();
    } catch (...) {
        Assets::SetRoots(roots);
        throw;
    }
    Assets::SetRoots(roots);
}

}  // namespace

TEST(JSONObject, GettersConvertNumbersAndFallBackOtherwise) {
    const JSONObject data(
        R"({"up": 7.5, "down": 6.5, "text": "7", "whole": 3.0, "huge": 3000000000, "nothing": null})");
    // Halves go to the even neighbour: 7.5 gives 8 and 6.5 gives 6.
    EXPECT_EQ(data.GetInt("up"), 8);
    EXPECT_EQ(data.GetInt("down"), 6);
    EXPECT_EQ(data.GetInt("text", -1), -1);
    EXPECT_EQ(data.GetInt("nothing", -1), -1);
    // GetLong does not take a number written with a fraction, though GetInt rounds one. GetString
    // likewise turns 3.0 into text only when no default is passed.
    EXPECT_EQ(data.GetLong("whole"), 0);
    EXPECT_EQ(data.GetString("whole"), "3");
    EXPECT_EQ(data.GetString("whole", "default"), "default");
    EXPECT_THROW(data.GetInt("huge"), std::overflow_error);
    EXPECT_EQ(JSONObject("[1]").ToString(), "");
}

TEST(JSONObject, ListsSkipOtherKindsAndOutliveTheirOwner) {
    const auto text = R"({"mixed": [1, 2.5, "3", 4, {"a": 5}]})";
    EXPECT_THAT(*JSONObject(text).GetIntList("mixed"), ElementsAre(1, 4));
    EXPECT_THAT(*JSONObject(text).GetDoubleList("mixed"), ElementsAre(2.5));
    EXPECT_FALSE(JSONObject(text).GetIntList("other"));
    // The JSONObject is a temporary that ends with this statement, so the entries read below must
    // not lean on it.
    const auto objects = *JSONObject(text).GetJSONList("mixed");
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0].GetInt("a"), 5);
}

TEST(JSONObject, SplitsQuotedFields) {
    const auto split = [](std::string_view line) { return JSONObject::SplitQuotedLine(line, ','); };
    EXPECT_THAT(split("a,,b\r,"), ElementsAre("a", "", "b", ""));
    // The quotes stay in the field, doubled ones stay doubled, and what follows the closing quote
    // is dropped up to the next comma. A quote that is never closed does not hide the comma, as
    // the last case shows.
    EXPECT_THAT(split(R"("a,""b"dropped,c)"), ElementsAre(R"("a,""b")", "c"));
    EXPECT_THAT(split(R"("a"",b)"), ElementsAre(R"("a")", "b"));
    EXPECT_THAT(split(R"("open,b)"), ElementsAre(R"("open)", "b"));
}

TEST(JSONObject, CellsBecomeNumbersFlagsOrTexts) {
    // Only the lower-case spelling becomes a flag: True comes out as null, while an empty cell is
    // an empty text.
    const std::string json = JSONObject::TsvToJson("a\tb\tc\td\te\tf\n12\t12.5\ttrue\tTrue\t\tMain \"A\"\n");
    EXPECT_EQ(Json::Parse(json).Dump(), R"([{"a":12,"b":12.5,"c":true,"d":null,"e":"","f":"Main \"A\""}])");
}

TEST(DataTable, RowsSpeakTheCurrentLanguage) {
    // The text starts with a byte order mark, which must not become part of the ID header. It also
    // has Windows line ends, an empty line and a row whose ID is no number and which is kept under
    // kMissingId.
    LoadPets("\xEF\xBB\xBFID\tName\tName_FRE\tDesc_FRE\r\n7\t개\tChien\tTrès\\nsage\r\n\nx\t1\t\t\r\n");
    const BVEntity& dog = *PetTable::GetData(7);
    // The row picks its column at each call, so one reference follows the language. Korean reads
    // the plain Name column, and a language without a column gives an empty text.
    PrefsManager::SetLangType(LangType::FRE);
    EXPECT_EQ(dog.name(), "Chien");
    EXPECT_EQ(dog.descript(), "Très\nsage");
    PrefsManager::SetLangType(LangType::JPN);
    EXPECT_EQ(dog.name(), "");
    PrefsManager::SetLangType(LangType::KOR);
    EXPECT_EQ(PetTable::GetData(BVEntity::kMissingId)->name(), "1");
    EXPECT_EQ(PetTable::GetData(8), nullptr);
}

TEST(DataTable, ABrokenTableNamesItsFileAndLineAndAMissingOneIsEmpty) {
    // No such table exists under the normal roots, and that must not throw.
    UnloadedPetTable::loadDatas();
    const std::pair<std::string_view, std::string_view> broken[] = {
        {"ID\n\n", "tables/Pets.tsv:1: Must have header line."},
        {"ID\n1\n\n2\t\n", "tables/Pets.tsv:4: Field count must match header count."},
        {"ID\tName\n1\tok\n2\tends with \\\n", "tables/Pets.tsv:3: A cell cannot be read."},
        {"ID\n1\n\n99999999999\n", "tables/Pets.tsv:4: 99999999999 does not fit a 32-bit integer"},
    };
    for (const auto& [text, error] : broken) {
        EXPECT_THAT([text] { LoadPets<UnloadedPetTable>(text); }, ThrowsMessage<AssetError>(StrEq(error)));
    }
    EXPECT_TRUE(UnloadedPetTable::Datas().empty());
}

TEST(DataTable, TheCacheRoadPrefersADownloadedFile) {
    // The downloaded file is JSON with its rows under the table's name, and has no extension. No
    // other test loads a pet 3.
    WriteFileAtomically(UserFolders::Cache() / "Assets/Pets", R"({"Pets": [{"ID": 3}]})");
    PetTable().LoadFile("Pets", false);
    EXPECT_TRUE(PetTable::GetData(3));
}

TEST(CSVParser, ParsesTheLinesWhoseKeyPasses) {
    struct Reader : CSVParser {
        bool VarifyKey(std::string_view key) override { return key != "#"; }
        void Parse(const std::vector<std::string>& fields) override { read.push_back(_Header[1] + "=" + fields[1]); }
        std::vector<std::string> read;
    } reader;
    // The first line fills _Header and is not parsed as a row. VarifyKey sees the first field,
    // which drops the # line.
    reader.LoadText("id,name\r\n1,cat\r\n#,note\r\n2,dog\r\n");
    EXPECT_THAT(reader.read, ElementsAre("name=cat", "name=dog"));
}
