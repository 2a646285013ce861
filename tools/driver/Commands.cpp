/*
 * Turns the lines of a script into calls on the driver and writes one JSON object for each
 * command. RunScript picks out the lines that hold a command and hands them to Answer, which takes
 * the first word, finds its reader in Readers and lets that reader take its values from the same
 * Arguments. The reader returns a Command with its values stored inside, which runs only after
 * Arguments::End has found nothing left over. Commands that ask something add their own keys after
 * "ok", and a std::exception thrown on the way becomes an answer with "ok" false.
 */
#include "tools/driver/Commands.h"

#include <fmt/core.h>

#include <istream>
#include <map>
#include <ostream>
#include <utility>

#include "engine/base/Json.h"
#include "engine/base/Logging.h"
#include "engine/base/Prefs.h"
#include "engine/base/Text.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "platform/Reporting.h"
#include "platform/online/LocalNotifications.h"
#include "platform/online/RewardedAd.h"
#include "tools/driver/Driver.h"
#include "tools/driver/GameFacts.h"
#include "tools/driver/Inspection.h"

namespace {

constexpr std::string_view kBlanks = " \t";

// The part of a command's line that has not been read yet.
class Arguments {
public:
    explicit Arguments(std::string_view line) : mRest(line) {}

    bool AtEnd() const { return Trim(mRest).empty(); }

    // The blank after the word stays in mRest, and Verbatim counts on it: from "tap 10 20" the
    // first call gives "tap" and leaves " 10 20". The result is a view into the line, so what a
    // command keeps is copied.
    std::string_view Word(std::string_view what) {
        if (AtEnd()) throw Expected(what);
        mRest.remove_prefix(mRest.find_first_not_of(kBlanks));
        const std::string_view word = mRest.substr(0, mRest.find_first_of(kBlanks));
        mRest.remove_prefix(word.size());
        return word;
    }

    // All after the one blank that ends the last word.
    std::string Verbatim() { return mRest.empty() ? "" : std::string(std::exchange(mRest, {}).substr(1)); }

    // Takes several words as one, for paths and dates that hold blanks. Nothing is left after it,
    // so it has to be the last argument read.
    std::string Rest(std::string_view what) {
        if (AtEnd()) throw Expected(what);
        return std::string(Trim(std::exchange(mRest, {})));
    }

    template <class T>
    T Parsed(std::optional<T> (*parse)(std::string_view), std::string_view what) {
        const std::optional<T> value = parse(Word(what));
        if (!value) throw Expected(what);
        return *value;
    }

    Vec2 Point() {
        const float x = Parsed(ParseFloat, "X");
        return {x, Parsed(ParseFloat, "Y")};
    }

    // Looks ahead without taking the word. AtEnd is asked first because an empty rest has no front
    // word.
    bool StartsWithNumber() const { return !AtEnd() && ParseFloat(Words(mRest).front()); }
    int Finger() { return AtEnd() ? 0 : Parsed(ParseInt, "a finger's number"); }

    void End() const {
        if (!AtEnd()) throw std::runtime_error(fmt::format("unexpected \"{}\"", Trim(mRest)));
    }

    static std::runtime_error Expected(std::string_view what) {
        return std::runtime_error(fmt::format("expected {}", what));
    }

private:
    std::string_view mRest;
};

// A command is read whole before it is carried out, so that a malformed one does nothing.
using Command = std::function<void(Driver& driver, Json::Map& answer)>;
using Reader = Command (*)(Arguments&);

// The values are copied into the command, because it runs after the reader that made them has
// returned.
template <class Method, class... Values>
Command Call(Method method, Values... values) {
    return [=](Driver& driver, Json::Map&) { (driver.*method)(values...); };
}

Json ToJson(const std::vector<std::string>& texts) {
    return Json::List(texts.begin(), texts.end());
}

// Position and size are rounded apart, so x plus width can miss the rounded right edge by a pixel:
// 10.4 with a width of 20.4 gives 10 and 20, while the edge at 30.8 would round to 31.
Json ToJson(const Rect& rect) {
    return Json::List{RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.Size().x),
                      RoundToInt(rect.Size().y)};
}

// Padded to the form that the clock command reads, such as 2031-03-05 09:50:07.
Json ToJson(DateTime time) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", time.Year(), time.Month(), time.Day(), time.Hour(),
                       time.Minute(), time.Second());
}

void TellPrefs(Driver&, Json::Map& answer) {
    Json::Map prefs;
    for (const auto& [key, value] : Prefs::All()) {
        prefs.push_back({key, std::visit([](const auto& held) { return Json(held); }, value)});
    }
    answer.push_back({"prefs", std::move(prefs)});
}

void TellScreen(Driver&, Json::Map& answer) {
    Json::List labels;
    for (const SeenLabel& label : VisibleLabels()) {
        labels.push_back(Json::Map{{"path", label.path}, {"text", label.text}, {"rect", ToJson(label.rect)}});
    }
    Json::List targets;
    for (const SeenTarget& target : ReachableTargets()) {
        targets.push_back(Json::Map{{"path", target.path}, {"handler", target.handler}, {"rect", ToJson(target.rect)}});
    }
    answer.insert(answer.end(), {{"labels", std::move(labels)}, {"targets", std::move(targets)}});
}

// Sounds are taken out of the driver as they are told, so asking twice in a row lists them once.
void TellState(Driver& driver, Json::Map& answer) {
    Json::List notifications;
    for (const LocalNotification& notification : LocalNotifications::Scheduled()) {
        notifications.push_back(Json::Map{{"body", notification.body}, {"at", ToJson(notification.at)}});
    }
    answer.insert(answer.end(), {
                                    {"scene", Scenes::Current()},
                                    {"clock", ToJson(WallClock::Now())},
                                    {"time_scale", Time::Scale()},
                                    {"popups", ToJson(GameFacts::Popups())},
                                    {"busy", GameFacts::IsBusy()},
                                    {"guests", GameFacts::LiveGuests()},
                                    {"notifications", std::move(notifications)},
                                    {"notice", driver.NoticeText()},
                                    {"quit", driver.HasQuit()},
                                    {"events", ToJson(Analytics::TakeEvents())},
                                    {"sounds", ToJson(driver.TakeSounds())},
                                    {"problems", ToJson(TakeProblems())},
                                });
}

PrefValue ReadValue(Arguments& arguments) {
    constexpr std::string_view kTypes = "int, float or text";
    const std::string_view type = arguments.Word(kTypes);
    if (type == "int") return arguments.Parsed(ParseInt, "a 32-bit whole number");
    if (type == "float") return arguments.Parsed(ParseFloat, "a number");
    // Keeps the text as typed: with two blanks between the type and Ann, one is dropped and the
    // value is " Ann". With nothing after the type, the value is an empty text.
    if (type == "text") return arguments.Verbatim();
    throw Arguments::Expected(kTypes);
}

Command ReadSet(Arguments& arguments) {
    const std::string key(arguments.Word("a key"));
    // The value is read while the capture is built, not when the command runs, so a bad one is
    // refused before the preferences change.
    return [key, value = ReadValue(arguments)](Driver&, Json::Map&) { Prefs::Set(key, value); };
}

Command ReadUnset(Arguments& arguments) {
    return [key = std::string(arguments.Word("a key"))](Driver&, Json::Map&) { Prefs::DeleteKey(key); };
}

Command ReadStart(Arguments& arguments) {
    return Call(&Driver::Start, arguments.AtEnd() ? "" : arguments.Rest("a scene"));
}

Command ReadWait(Arguments& arguments) {
    const double seconds = arguments.Parsed(ParseDouble, "seconds");
    if (seconds < 0) throw Arguments::Expected("0 seconds or more");
    return Call(&Driver::Wait, seconds);
}

Command ReadClock(Arguments& arguments) {
    constexpr std::string_view kForm = "YYYY-MM-DD hh:mm:ss";
    // Rest, not Word, since the form has a blank between date and time.
    const auto time = DateTime::Parse(arguments.Rest(kForm));
    if (!time) throw Arguments::Expected(kForm);
    return [time](Driver&, Json::Map&) { WallClock::Set(*time); };
}

// A first word that parses as a number makes the argument a point, so a path cannot begin with
// such a word. Lambdas stand in for Call because Driver::Tap is overloaded and its address alone
// would be ambiguous.
Command ReadTap(Arguments& arguments) {
    if (arguments.StartsWithNumber()) {
        return [point = arguments.Point()](Driver& driver, Json::Map&) { driver.Tap(point); };
    }
    return [path = arguments.Rest("X Y or a path")](Driver& driver, Json::Map&) { driver.Tap(path); };
}

// The method is a template argument, not a captured value, so that the result is a plain function
// that fits Reader.
template <auto method>
Command ReadFingerAtPoint(Arguments& arguments) {
    const Vec2 point = arguments.Point();
    return Call(method, point, arguments.Finger());
}

Command ReadWheel(Arguments& arguments) {
    const Vec2 point = arguments.Point();
    return Call(&Driver::TurnWheel, point, arguments.Parsed(ParseFloat, "notches"));
}

Command ReadKey(Arguments& arguments) {
    if (arguments.Word("back") != "back") throw Arguments::Expected("back");
    return Call(&Driver::PressBack);
}

Command ReadAd(Arguments& arguments) {
    const AdEnding ending = arguments.Parsed(EnumFromName<AdEnding>, "a way for ads to end");
    return [ending](Driver&, Json::Map&) { AdNetwork::SetEnding(ending); };
}

const std::map<std::string_view, Reader>& Readers() {
    static const std::map<std::string_view, Reader> readers{
        {"set", ReadSet},
        {"unset", ReadUnset},
        {"start", ReadStart},
        {"wait", ReadWait},
        {"clock", ReadClock},
        {"tap", ReadTap},
        {"press", ReadFingerAtPoint<&Driver::Press>},
        {"move", ReadFingerAtPoint<&Driver::Move>},
        {"release", [](Arguments& arguments) { return Call(&Driver::Release, arguments.Finger()); }},
        {"wheel", ReadWheel},
        {"key", ReadKey},
        {"pause", [](Arguments&) { return Call(&Driver::Pause); }},
        {"resume", [](Arguments&) { return Call(&Driver::Resume); }},
        {"quit", [](Arguments&) { return Call(&Driver::Quit); }},
        {"ad", ReadAd},
        {"shot", [](Arguments& arguments) { return Call(&Driver::Shot, arguments.Rest("a file")); }},
        {"prefs", [](Arguments&) { return Command(TellPrefs); }},
        {"screen", [](Arguments&) { return Command(TellScreen); }},
        {"state", [](Arguments&) { return Command(TellState); }},
    };
    return readers;
}

Json Answer(Driver& driver, std::string_view line) {
    try {
        Arguments arguments(line);
        const std::string_view name = arguments.Word("a command");
        const auto reader = Readers().find(name);
        if (reader == Readers().end()) throw std::runtime_error(fmt::format("unknown command \"{}\"", name));
        const Command command = reader->second(arguments);
        // Checked before the command runs: "quit now" fails with unexpected "now", and the game
        // goes on.
        arguments.End();

        Json::Map answer{{"ok", true}};
        command(driver, answer);
        return answer;
    } catch (const std::exception& error) {
        return Json::Map{{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace

bool RunScript(Driver& driver, std::istream& script, std::ostream& answers) {
    bool allDone = true;
    for (std::string line; std::getline(script, line);) {
        // A script with \r\n line ends would otherwise leave the \r in a verbatim text.
        if (line.ends_with('\r')) line.pop_back();
        const std::string_view command = Trim(line);
        if (command.empty() || command.starts_with('#')) continue;

        // Passes the whole line, not the trimmed command, so that blanks at the end of a text
        // value survive.
        const Json answer = Answer(driver, line);
        // std::endl flushes, so a program at the other end of a pipe can read the answer before it
        // sends its next command.
        answers << answer.Dump() << std::endl;
        // A failure is remembered but does not stop the script.
        allDone &= answer["ok"].AsBool();
        // Ends the script even when the answer was a failure, as when the preferences could not be
        // saved.
        if (command == "quit") break;
    }
    return allDone;
}
