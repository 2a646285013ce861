/*
 * Checks how configuration rows are read and how preferences are kept. Rows go in through
 * InsertData and come back through the table's static getters, so a later row acts on what an
 * earlier one left. The preference tests look at the stored value as well as at the getter.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/base/Prefs.h"
#include "foundation/ConfigTable.h"
#include "foundation/PrefsManager.h"
#include "tests/support/Environment.h"
#include "tests/support/ShippedTables.h"

using testing::ElementsAre;

TEST(ConfigTable, TheShippedTableHasEveryColumn) {
    const JSONObject row(Json::Parse(JSONObject::TsvToJson(*DataTable::ReadResource("Config"))).AsList().at(0).AsMap());
// The column list itself is expanded here, so a column added to it is looked for in the shipped
// table too.
#define EXPECT_COLUMN(Type, Name) EXPECT_TRUE(row.Has(#Name)) << #Name;
    CONFIG_TABLE_COLUMNS(EXPECT_COLUMN)
#undef EXPECT_COLUMN
}

TEST(ConfigTable, ReadsListsAndKeepsThoseThatALaterRowLacks) {
    const ConfigChange change;
    ConfigTable().InsertData(JSONObject(
        R"({"TouchCount": 9, "GradeGoldUpLevel": "1//3", "GradeSeatUpLevel": 12, "GradeWaitUpLevel": "0/1/ 2"})"));
    ConfigTable().InsertData(JSONObject(R"({"GradeForGoldTimes": "0.5/2"})"));
    // The second row has no TouchCount, which puts it back to 0, while the lists it lacks stay.
    EXPECT_EQ(ConfigTable::TouchCount(), 0);
    EXPECT_THAT(ConfigTable::GradeGoldUpLevel(), ElementsAre(1, 0, 3));
    // The first entries add up to 1 + 12 + 0 = 13. The 5 below is 3 + 2, as the single seat entry
    // adds nothing there.
    EXPECT_EQ(ConfigTable::GetGradeMaxLevel(0), 13);
    EXPECT_EQ(ConfigTable::GetGradeMaxLevel(3), 5);
    EXPECT_EQ(ConfigTable::GetGradeForPriceTimes(1), 0.5f);
    EXPECT_EQ(ConfigTable::GetGradeForPriceTimes(0), 0);
}

TEST(ConfigTable, TheAdMultiplierStartsAtTwo) {
    const ConfigChange change;
    ConfigTable().InsertData(JSONObject(R"({"ADViewRates": "0/0/2"})"));
    // All the weight lies on the third entry, so the draw is certain: 2 + index 2 = 4. With no
    // weight at all the result is 3.
    EXPECT_EQ(ConfigTable::GetADViewRates(), 4);
    ConfigTable().InsertData(JSONObject(R"({"ADViewRates": "0/0/0"})"));
    EXPECT_EQ(ConfigTable::GetADViewRates(), 3);
}

TEST(PrefsManager, TheFirstLanguageFollowsTheSystemAndIsKept) {
    const EnvironmentVariable language("LANGUAGE", nullptr);
    const EnvironmentVariable locale("LC_ALL", "ko_KR.UTF-8");
    EXPECT_EQ(PrefsManager::GetLang(), LangType::KOR);
    locale.Set("de_DE.UTF-8");
    EXPECT_EQ(PrefsManager::GetLang(), LangType::KOR);
    Prefs::SetInt("LangType", 8);
    // A stored 8 is not accepted, and the language given instead is written back.
    EXPECT_EQ(PrefsManager::GetLang(), LangType::ENG);
    EXPECT_EQ(Prefs::GetInt("LangType"), 1);
}

TEST(PrefsManager, CredentialsStayOutOfThePreferences) {
    PrefsManager::SetCookieInfo("crumb");
    PrefsManager::SetOrbreyAT("token");
    EXPECT_EQ(PrefsManager::GetCookieInfo(), "crumb");
    EXPECT_EQ(PrefsManager::GetOrbreyAT(), "token");
    EXPECT_TRUE(Prefs::All().empty());
}

TEST(PrefsManager, AResetBringsBackTheDefaults) {
    PrefsManager::SetMusicOn(false);
    PrefsManager::SetCookieInfo("crumb");
    PrefsManager::SetShowTimeForAD(*DateTime::From(2031, 3, 5, 9, 50));
    EXPECT_EQ(Prefs::GetString("showTimeForAD"), "20310305095000");
    PrefsManager::RemoveData();
    EXPECT_TRUE(PrefsManager::IsOnMusic());
    // The cookie is not among the preferences, so the reset has to clear it separately.
    EXPECT_FALSE(PrefsManager::isValidCookieInfo());
    EXPECT_EQ(PrefsManager::GetShowTimeForAD(), DateTime::From(1970, 1, 1, 12));
}
