#include <fmt/core.h>

#include <climits>
#include <set>

#include "engine/base/Json.h"
#include "engine/base/Logging.h"
#include "engine/base/Text.h"
#include "foundation/BackupText.h"
#include "foundation/Config.h"
#include "foundation/VLUtil.h"
#include "player/Wealth.h"
#include "tests/play/Monkey.h"
#include "tests/support/PlayTest.h"

namespace {

// One end of the range of each kind of value.
struct Extreme {
    int number;
    float fraction;
    const char* amount;
    const char* date;
    const char* span;
};
constexpr Extreme kHighest{INT_MAX, 3e38f, "9223372036854775807", "12/31/9999 23:59:59", "10675199.02:48:05"};
constexpr Extreme kLowest{INT_MIN, -3e38f, "-9223372036854775808", "01/01/0001 00:00:00", "-10675199.02:48:05"};

std::string Pushed(const std::string& text, const Extreme& end, bool sparesIds);

// A record with an unknown id is skipped, which would hide what its other members can do.
Json Pushed(const Json& value, const Extreme& end, bool sparesIds) {
    if (value.IsNumber()) return value.IsInteger() ? Json(end.number) : Json(end.fraction);
    if (value.IsString()) return Pushed(value.AsString(), end, sparesIds);
    if (value.IsList()) {
        Json::List items = value.AsList();
        for (Json& item : items) item = Pushed(item, end, sparesIds);
        return items;
    }
    if (!value.IsMap()) return value;
    Json::Map members = value.AsMap();
    for (auto& [name, member] : members) {
        const bool isId = name.ends_with("ID") || name == "SlotIndex" || name == "UniqueKey";
        if (!isId || !sparesIds) member = Pushed(member, end, sparesIds);
    }
    return members;
}

std::string Pushed(const std::string& text, const Extreme& end, bool sparesIds) {
    if (const Json json = Json::Parse(text); json.IsList() || json.IsMap()) return Pushed(json, end, sparesIds).Dump();
    if (text.empty() || ParseInt64(text)) return end.amount;
    if (text.find(':') != std::string::npos) return text.find('/') != std::string::npos ? end.date : end.span;
    if (text.find('/') == std::string::npos) return text;
    std::string numbers = std::to_string(end.number);
    for (auto more = std::ranges::count(text, '/'); more > 0; --more) numbers += fmt::format("/{}", end.number);
    return numbers;
}

PrefValue Pushed(const PrefValue& value, const Extreme& end, bool sparesIds) {
    if (const auto* text = std::get_if<std::string>(&value)) return Pushed(*text, end, sparesIds);
    return std::holds_alternative<int>(value) ? PrefValue(end.number) : PrefValue(end.fraction);
}

PrefValue Truncated(const PrefValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? text->substr(0, text->size() / 2) : value;
}

Json AsJson(const PrefValue& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

PrefValue AsPref(const Json& value) {
    if (value.IsString()) return value.AsString();
    return value.IsInteger() ? PrefValue(value.AsInt()) : PrefValue(static_cast<float>(value.AsDouble()));
}

struct Damage {
    const char* name;
    PrefValue (*apply)(const PrefValue&);
};

constexpr Damage kDamages[] = {
    {"Truncated", Truncated},
    {"Emptied", [](const PrefValue&) { return PrefValue(""); }},
    {"OfTheWrongType", [](const PrefValue& value) { return value.index() == 0 ? PrefValue(1.5f) : PrefValue(7); }},
    {"TooHigh", [](const PrefValue& value) { return Pushed(value, kHighest, /*sparesIds=*/true); }},
    {"TooLow", [](const PrefValue& value) { return Pushed(value, kLowest, /*sparesIds=*/true); }},
    {"OfUnknownIds",
     [](const PrefValue& value) {
         const PrefValue pushed = Pushed(value, kHighest, /*sparesIds=*/false);
         return pushed == Pushed(value, kHighest, /*sparesIds=*/true) ? value : pushed;
     }},
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

// Whether the game rightly works an item out from the damaged one.
bool FollowsFrom(std::string_view item, std::string_view damaged) {
    using namespace Config;
    // Tallies that are taken anew whenever the street is shown.
    if (item == SAVE_MYPROPERTY_POINTS || item == SAVE_MYPROPERTY_RANK || item == SAVE_ANALYTICS_VALUE) return true;
    if (damaged == SAVE_LANDSCAPE_KEY && item.starts_with("SAVE_LANDSCAPE_GOLDPOP_")) return true;
    static const std::set<std::pair<std::string_view, std::string_view>> kLinks = {
        {SAVE_AUTO_TOUCH_BUFF_KEY, SAVE_AUTO_TOUCH_INFINITY_KEY},
        {SAVE_RECORD_KEY, SAVE_ATTENDANCE_KEY},
        // A street that has lost all its buildings is given its first ones again.
        {SAVE_UNIQUE_KEY, SAVE_STREET_BUILDING_KEY},
        // The open plots are counted on the selected street, and only up to its length.
        {SAVE_BUILDING_SLOT_KEY, SAVE_SELECT_STREET_KEY},
        // What a long absence earns.
        {SAVE_GOLD_KEY, SAVE_QUIT_TIME_KEY},
        {SAVE_MYOFFICE_BOX_COUNT_KEY, SAVE_QUIT_TIME_KEY},
        {SAVE_RECORD_KEY, SAVE_QUIT_TIME_KEY},
    };
    return item == damaged || kLinks.contains({item, damaged});
}

class DamagedSave : public PlayTest {
protected:
    // A save that has been played on, and has every key.
    void SetUp() override {
        SetLoggingEnabled(false);
        LoadSave("rich");
        LoadSave("underway");
        EarlierRun([this] {
            EnterGame();
            Wait(10);
        });
        mSave = Prefs::All();
        mSave.merge(BackupText::Read(BackupText::Write()).value());
        mClock = WallClock::Now();
    }

    // What is stored after a short visit, in which the game has written back what it holds.
    PrefMap AfterVisit(const PrefMap& save) {
        Prefs::DeleteAll();
        for (const auto& [key, value] : save) Prefs::Set(key, value);
        WallClock::Set(mClock);
        EarlierRun([this] {
            Start("Title");
            Tap("SceneLoad");
            WaitUntil([this] { return Scene() != "Title"; });
            Wait(0.5);
            Wealth& wealth = Wealth::Instance();
            EXPECT_GE(std::min({wealth.Gold(), wealth.Diamond(), wealth.VipGachaTicket()}), 0);
            wealth.SaveGoldData();
            wealth.SaveDiamondData();
            wealth.SaveTicketData();
            if (mSteps > 0) PlayOn();
            // An absurd number need not fit its label.
            TakeProblems();
        });
        // What the game writes, it restores, whatever it has read past.
        if (!BackupText::Read(VLUtil::GetDataBackUp())) mRefusedBackup = true;
        return Prefs::All();
    }

    void PlayOn() {
        Monkey monkey(Game(), NumberFromEnvironment("VELLORAN_MONKEY_SEED", 1), [] {});
        for (int step = 0; step < mSteps; ++step) monkey.Act();
        EXPECT_TRUE(monkey.Escape()) << monkey.Diary();
    }

    // With this the monkey plays on each damaged save, in place of the comparison with the sound one.
    const int mSteps = NumberFromEnvironment("VELLORAN_DAMAGE_STEPS", 0);
    bool mRefusedBackup = false;
    PrefMap mSave;
    DateTime mClock;
};

class DamagedItem : public DamagedSave, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedItem, LetsTheGameStartWithEveryOtherItemIntact) {
    const PrefMap sound = mSteps > 0 ? PrefMap() : AfterVisit(mSave);
    // Gathered, since each visit would inherit a failure of this process.
    std::string faults;
    for (const auto& [damagedKey, value] : mSave) {
        PrefMap save = mSave;
        save[damagedKey] = GetParam().apply(value);
        if (save == mSave) continue;
        try {
            mRefusedBackup = false;
            PrefMap stored = AfterVisit(save);
            if (mRefusedBackup) faults += damagedKey + " leaves a backup that is refused\n";
            for (const auto& [key, expected] : sound) {
                const bool isUntouched = mSave.contains(key) && stored[key] == mSave.at(key);
                if (isUntouched || stored[key] == expected || FollowsFrom(key, damagedKey)) continue;
                faults += fmt::format("{} changes {} to {}\n", damagedKey, key, AsJson(stored[key]).Dump());
            }
        } catch (const std::runtime_error&) {
            faults += damagedKey + " ends the game\n";
        }
    }
    EXPECT_TRUE(faults.empty()) << faults;
}

INSTANTIATE_TEST_SUITE_P(Save, DamagedItem, testing::ValuesIn(kDamages), testing::PrintToStringParamName());

// What a restored item does to the game is the test above.
TEST_F(DamagedSave, ABackupIsRestoredOrRefusedWhole) {
    EnterGame();
    const std::string text = VLUtil::GetDataBackUp();
    const PrefMap sound = BackupText::Read(text).value();
    // A member may also be left unset.
    const auto differs = [](const auto& item) {
        const auto restored = Prefs::All().find(item.first);
        return restored == Prefs::All().end() || restored->second != item.second;
    };
    const Json::Map members = Json::Parse(text).AsMap();
    for (size_t index = 0; index < members.size(); ++index) {
        for (const Damage& damage : kDamages) {
            SCOPED_TRACE(members[index].name + ' ' + damage.name);
            Json::Map damaged = members;
            damaged[index].value = AsJson(damage.apply(AsPref(members[index].value)));

            for (const auto& item : sound) Prefs::SetString(item.first, "before");
            const PrefMap before = Prefs::All();
            EXPECT_FALSE(VLUtil::LoadBackupData(text.substr(0, text.size() * index / members.size())));
            if (VLUtil::LoadBackupData(Json(damaged).Dump())) {
                EXPECT_LE(std::ranges::count_if(sound, differs), 1);
            } else {
                EXPECT_EQ(Prefs::All(), before);
            }
        }
    }
}

}  // namespace
