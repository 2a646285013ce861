/*
 * Checks the text table from three sides: how a table file in the cache folder is read, whether
 * the shipped table is complete, and whether labels and skeletons follow a change of language. The
 * chosen language and the loaded table are shared state that outlives a test. The first test
 * therefore puts the local table back at its end, and the later ones pick a language before they
 * compare anything.
 */
#include "ui/localisation/LangPack.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "engine/base/Logging.h"
#include "engine/base/Prefs.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Engine.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Label.h"
#include "foundation/PrefsManager.h"
#include "foundation/tables/DataTable.h"
#include "platform/Files.h"
#include "platform/UserFolders.h"

namespace {

// Matches the opening brace and the digits but not what follows, so "{1:N0} of {0}" gives the set
// "{0", "{1". Order, repeats and format suffixes therefore make no difference when two
// translations are compared.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+)");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), std::sregex_token_iterator()};
}

}  // namespace

TEST(LangPack, ReadsADownloadedTableTolerantly) {
    // Each row after the header carries one irregularity: a repeated key, a blank line, a row
    // without a text cell and a row with a cell too many. All lines end in CRLF.
    WriteFileAtomically(UserFolders::Cache() / "Assets/Langs",
                        "Key\tNotes\teng\r\n"
                        "twice\t\tfirst\\n{0}\r\n"
                        "twice\t\tsecond\r\n"
                        "\r\n"
                        "short\tonly\r\n"
                        "long\t\ttext\textra\r\n");
    PrefsManager::SetLangType(LangType::ENG);
    LangPack::LoadTable();
    // The first of two rows with the same key wins, the backslash and n in the cell become a line
    // break, and {0} takes the argument 2.
    EXPECT_EQ(LangPack::Get("twice", 2), "first\n2");
    EXPECT_EQ(LangPack::Get("short"), "short");
    EXPECT_EQ(TakeProblems(), std::vector<std::string>{"Missing text key short"});
    EXPECT_EQ(LangPack::Get("long"), "text");

    // The file has no German column. A key that exists then gives an empty string, unlike "short",
    // whose row had no text cell and which came back as its own name.
    PrefsManager::SetLangType(LangType::GER);
    LangPack::ChangeLangType();
    EXPECT_EQ(LangPack::Get("long"), "");
    // Whether the missing translation is reported depends on the languages that earlier tests have loaded.
    EXPECT_THAT(TakeProblems(), testing::IsSubsetOf({"Missing text key long"}));
    // The table is kept for the process.
    LangPack::LoadLocalTable();
}

TEST(LangPack, EveryShippedKeyIsTranslatedOnceWithTheSamePlaceholders) {
    LangPack::ChangeLangType(LangType::ENG);
    // Taken before the loop switches languages, so the English texts stay at hand as the
    // reference.
    const LangPack::Dictionary english = LangPack::dictionary();
    const std::string table = *DataTable::ReadResource(LangPack::kTableName);
    // Holds views, not copies, so the table text has to stay alive and unchanged while the set is
    // in use.
    std::set<std::string_view> keys;
    for (std::string_view line : Split(Trim(table), '\n')) {
        const auto cells = Split(line, '\t');
        EXPECT_EQ(cells.size(), 1u + kLanguageCount) << cells[0];
        EXPECT_TRUE(keys.insert(cells[0]).second) << cells[0] << " is there twice";
    }
    for (int language = 0; language < kLanguageCount; ++language) {
        LangPack::ChangeLangType(static_cast<LangType>(language));
        // Changing the language also stores it, under the same number as the enum value.
        EXPECT_EQ(Prefs::GetInt("LangType"), language);
        for (const auto& [key, text] : english) {
            EXPECT_NE(LangPack::Get(key), "") << key;
            EXPECT_EQ(Placeholders(LangPack::Get(key)), Placeholders(text)) << key << " in language " << language;
        }
    }
}

TEST(LangPackUI, LabelsFollowTheLanguageOnceTheyShow) {
    // The first label names its key and leaves out German; the second has no key attribute, so its
    // own text serves as the key.
    const Layout layout("Test", R"(<Node>
        <Label id="keyed"><LangPackUI key="Mission_Gacha" IgnoreLangType="GER"/></Label>
        <Label id="own" text="Mission_Gacha"><LangPackUI/></Label>
    </Node>)");
    Node& screen = layout.Instantiate(nullptr);
    const auto shown = [&](std::string_view id) { return screen.Find(id)->Get<Label>()->Text(); };
    LangPack::ChangeLangType(LangType::ENG);
    Engine::Step(0.1f);
    const std::string english = shown("own");
    EXPECT_NE(english, "Mission_Gacha");

    // The change happens while "own" is hidden. The active label must follow without another step,
    // and the hidden one must be right as soon as it is active again.
    screen.Find("own")->SetActive(false);
    LangPack::ChangeLangType(LangType::JPN);
    EXPECT_NE(shown("keyed"), english);
    screen.Find("own")->SetActive(true);
    EXPECT_EQ(shown("own"), shown("keyed"));

    LangPack::ChangeLangType(LangType::GER);
    // An ignored language leaves a single space, not an empty text.
    EXPECT_EQ(shown("keyed"), " ");
}

TEST(LangPackSkeletonUI, TheSkinFollowsTheLanguage) {
    const Layout layout("Test", R"(<Skeleton data="Effect/reward"><LangPackSkeletonUI skinNames="- dia"/></Skeleton>)");
    const Skeleton* skeleton = Instantiate<Skeleton>(&layout, nullptr);
    Engine::Step(0.1f);
    // English comes twice, so the named skin has to return after the default one.
    for (const auto& [language, skin] : {std::pair{LangType::ENG, "dia"},
                                         {LangType::GER, "default"},
                                         {LangType::ENG, "dia"},
                                         {LangType::KOR, "default"}}) {
        LangPack::ChangeLangType(language);
        EXPECT_EQ(skeleton->SkinName(), skin);
    }
}
