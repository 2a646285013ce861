#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/base/Assets.h"
#include "engine/base/Text.h"
#include "engine/render/Pictures.h"
#include "engine/skeleton/SkeletonData.h"
#include "tests/support/Folders.h"
#include "ui/localisation/LangPack.h"

// Reads the layouts and the code as text, so that a name is checked even where no test reaches it.
// The names that are put together at run time are checked by the tests of the tables and by the tour of all popups.
namespace {

using Match = std::smatch;

// Calls `check` for each match in the files below `folder`, on the lines that hold `hint`.
void ForEachMatch(const std::string& folder, std::string_view hint, const std::string& pattern,
                  const std::function<void(const Match&)>& check) {
    const std::regex expression(pattern);
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder() / folder)) {
        if (!entry.is_regular_file()) continue;
        SCOPED_TRACE(entry.path());
        const std::string text = ReadFile(entry.path()).value();
        for (const std::string_view view : Split(text, '\n')) {
            if (view.find(hint) == view.npos || view.find("schema.") != view.npos) continue;
            const std::string line(view);
            for (std::sregex_iterator it(line.begin(), line.end(), expression), end; it != end; ++it, ++count)
                check(*it);
        }
    }
    EXPECT_GT(count, 0) << pattern;
}

TEST(Names, EveryTextKeyExists) {
    LangPack::ChangeLangType(LangType::ENG);
    std::set<std::string> keys;
    for (const auto& [key, text] : LangPack::dictionary()) keys.insert(key);
    const auto someKeyStartsWith = [&](const std::string& start) {
        const auto next = keys.lower_bound(start);
        return next != keys.end() && next->starts_with(start);
    };

    ForEachMatch("assets/layouts", "_", R"re("([A-Z][a-z]\w*_\w+)")re", [&](const Match& match) {
        const std::string before = match.prefix();
        for (const std::string_view attribute : {" key=", " title=", " caption=", " yes=", " no="}) {
            EXPECT_TRUE(!before.ends_with(attribute) || keys.contains(match[1])) << match[1];
        }
    });
    // In the code a key is known by the screen's name before its underscore.
    ForEachMatch("src", "\"", R"re("(([A-Z][a-z]\w*?_)\w*)(\{|"))re", [&](const Match& match) {
        if (!someKeyStartsWith(match[2])) return;
        const bool isStem = match[3] == "{" || match.str(1).ends_with('_');
        EXPECT_TRUE(isStem ? someKeyStartsWith(match[1]) : keys.contains(match[1])) << match[1];
    });
}

TEST(Names, EverySpriteExists) {
    const auto check = [](const Match& match) { EXPECT_TRUE(Pictures::Find(match.str(1))) << match[1]; };
    ForEachMatch("assets/layouts", "=", R"re( (?:sprite|icon|SelectImage|DeselectImage)="([A-Za-z][\w/]*)")re", check);
    ForEachMatch("src", "\"", R"re("((?:icon|button|bubble|deco)_\w*[a-z0-9])")re", check);
}

TEST(Names, EverySkeletonAndAnimationExists) {
    ForEachMatch("assets/layouts", "data=", R"re( data="([\w/]+)"(?:[^>]* animation="(\w+)")?)re",
                 [](const Match& match) {
                     const SkeletonData* data = SkeletonData::Find(match.str(1));
                     ASSERT_TRUE(data) << match[1];
                     EXPECT_TRUE(!match[2].matched || data->FindAnimation(match.str(2))) << match[0];
                 });
}

TEST(Names, EveryEffectClipExists) {
    ForEachMatch("src/ui/sound", "Play", R"re(Play(?:UI)?\("(\w+)")re", [](const Match& match) {
        EXPECT_TRUE(Assets::Find("audio/effect/" + match.str(1) + ".ogg")) << match[1];
    });
}

}  // namespace
