/*
 * Turns the text of a skeleton file into a `SkeletonData`, in one pass from top to bottom. `Read`
 * wraps each line in a `Line`, whose first word picks the statement; other lines are tracks that
 * begin with bone names. Names are looked up among what has been read so far, so a bone must stand
 * above its children and its tracks. Tracks and events go to the animation opened last. A mistake
 * throws an `AssetError` with the file and line, and no data is returned.
 */
#include <fmt/format.h>

#include <utility>

#include "engine/base/Assets.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Text.h"
#include "engine/skeleton/SkeletonData.h"

ENUM_NAMES(Channel, "x", "y", "turn", "scale", "scalex", "scaley", "squash", "alpha", "color", "show");

namespace {

// Stops a rig that includes itself. The skeleton file has depth 0, so rigs can nest eight deep,
// and an include in the eighth fails.
constexpr int kDeepestInclude = 8;
constexpr int kMostCopies = 64;
// Must stay above zero, since a looping animation takes the remainder of its position by its
// length.
constexpr float kShortestTime = 0.01f;
constexpr float kLongestTime = 60;

// The words of one line, taken from left to right.
class Line {
public:
    // A comment starts at a '#' followed by a space, so a colour such as "#ff0000" is kept. The
    // words are views into the text, which must outlive the line.
    Line(std::string_view text, std::string_view file, int number)
        : mWords(Words(text.substr(0, text.find("# ")))), mFile(file), mNumber(number) {}

    [[noreturn]] void Fail(std::string_view message) const { throw AssetError(mFile, mNumber, message); }
    [[noreturn]] void FailOn(std::string_view what, std::string_view word) const {
        Fail(fmt::format("{} '{}'", what, word));
    }

    bool AtEnd() const { return mNext == mWords.size(); }
    // At the end this is an empty word, so `Take` matches no keyword and callers need no check of
    // their own.
    std::string_view Peek() const { return AtEnd() ? std::string_view{} : mWords[mNext]; }

    std::string_view Word() {
        if (AtEnd()) Fail("the line ends too early");
        return mWords[mNext++];
    }

    bool Take(std::string_view word) {
        if (Peek() != word) return false;
        ++mNext;
        return true;
    }

    float Number() { return ToNumber(Word()); }
    // Braces fix the order of evaluation, so x is read before y. Parentheses would not promise
    // that.
    Vec2 Point() { return {Number(), Number()}; }

    float Duration() {
        const float seconds = Number();
        if (seconds < kShortestTime || seconds > kLongestTime) {
            Fail(fmt::format("a length of time goes from {} to {}", kShortestTime, kLongestTime));
        }
        return seconds;
    }

    std::pair<std::string_view, std::string_view> Pair(char separator) {
        const std::string_view word = Word();
        const size_t at = word.find(separator);
        // The first separator splits the word: "a=b=c" gives "a" and "b=c".
        if (at == word.npos) FailOn(fmt::format("no '{}' in", separator), word);
        return {word.substr(0, at), word.substr(at + 1)};
    }

    float ToNumber(std::string_view word) const { return Require(ParseFloat(word), "bad number", word); }
    Color ToColor(std::string_view word) const { return Require(Color::FromHex(word), "bad colour", word); }

    template <class T>
    T Require(std::optional<T> value, std::string_view complaint, std::string_view word) const {
        if (!value) FailOn(complaint, word);
        return *value;
    }

private:
    std::vector<std::string_view> mWords;
    size_t mNext = 0;
    std::string_view mFile;
    int mNumber;
};

// Adds the lines of a skeleton file, and of the rigs that it includes, to a `SkeletonData`.
class Parser {
public:
    explicit Parser(SkeletonData& data) : mData(data) {}

    // Included rigs are read by the same parser, so their lines act as if they stood in place of
    // the include. That holds for the open animation too: one opened in a rig stays open after it.
    void Read(std::string_view text, std::string_view file, int depth) {
        int number = 0;
        for (const std::string_view words : Split(text, '\n')) {
            Line line(words, file, ++number);
            if (line.AtEnd()) continue;

            if (line.Take("include")) {
                ReadInclude(line, depth);
            } else if (line.Take("bone")) {
                ReadBone(line);
            } else if (line.Take("skin")) {
                ReadSkin(line);
            } else if (line.Take("animation")) {
                ReadAnimation(line);
            } else if (line.Take("event")) {
                ReadEvent(line);
            } else {
                ReadTrack(line);
            }
            // Each reader takes the words it knows, and whatever is left over is an error rather
            // than being ignored.
            if (!line.AtEnd()) line.FailOn("unexpected word", line.Peek());
        }
    }

private:
    void ReadInclude(Line& line, int depth) {
        const std::string file = fmt::format("skeletons/{}.rig", line.Word());
        if (depth == kDeepestInclude) line.FailOn("endless include of", file);
        std::string text = line.Require(Assets::ReadText(file), "no file", file);
        while (!line.AtEnd()) {
            const auto [name, value] = line.Pair('=');
            // The format gives the name in braces. "include arm side=left" turns "{side}_hand"
            // into "left_hand", so a rig can be included twice without its bone names clashing.
            // Pairs are replaced one after another, so a later one also acts on values put in by
            // an earlier one.
            text = Replace(text, fmt::format("{{{}}}", name), value);
        }
        Read(text, file, depth + 1);
    }

    void ReadBone(Line& line) {
        Bone bone;
        bone.name = line.Word();
        // Only copies made by one statement share a name. Tracks and skins that use the name then
        // reach all of them.
        if (std::ranges::count(mData.bones, bone.name, &Bone::name) > 0) line.FailOn("second bone named", bone.name);

        int copies = 1;
        float fan = 0;
        Vec2 step{0};
        bool upright = false;
        while (!line.AtEnd()) {
            const std::string_view word = line.Word();
            if (word == "in") {
                // The new bone is not in the list yet, so its parent is an earlier one and cannot
                // be itself. `SkeletonData::Pose` depends on that order.
                const std::vector<int> parents = BonesNamed(line, line.Word());
                if (parents.size() > 1) line.Fail("a bone with copies cannot be a parent");
                bone.parent = parents.front();
            } else if (word == "show") {
                bone.sprite = SpriteNamed(line.Word());
            } else if (word == "at") {
                bone.position = line.Point();
            } else if (word == "turn") {
                bone.turn = line.Number();
            } else if (word == "scale") {
                bone.scale = Vec2(line.Number());
                // The second number is optional: "scale 2 0.5" sets both axes apart, while "scale
                // 2" followed by another setting keeps 2 for both.
                if (ParseFloat(line.Peek())) bone.scale.y = line.Number();
            } else if (word == "color") {
                bone.color = line.ToColor(line.Word());
            } else if (word == "glow") {
                bone.blend = Blend::Additive;
            } else if (word == "copies") {
                copies = ToInt(line.Number());
                if (copies < 1 || copies > kMostCopies) line.Fail(fmt::format("copies go from 1 to {}", kMostCopies));
            } else if (word == "fan") {
                fan = line.Number();
            } else if (word == "step") {
                step = line.Point();
            } else if (word == "upright") {
                upright = true;
            } else {
                line.FailOn("unknown bone setting", word);
            }
        }

        for (int i = 0; i < copies; ++i) {
            const auto count = static_cast<float>(i);
            Bone& copy = mData.bones.emplace_back(bone);
            // With 3 copies, a step of 10 0 and a fan of 30, the places are (0, 0) turned by 0,
            // (10, 0) by 30 and (20, 0) by 60. The bone's own position is applied within that
            // turned place.
            copy.place = Affine::From(step * count, fan * count, Vec2(1));
            // Takes the fan's turn back out of the sprite: the third copy is turned by 60 in its
            // place and by -60 here. Its position still swings with the fan.
            if (upright) copy.turn -= fan * count;
        }
    }

    void ReadSkin(Line& line) {
        Skin skin{std::string(line.Word()), {}};
        // `Parse` has already added the default skin, so a file cannot define one by that name.
        if (mData.FindSkin(skin.name)) line.FailOn("second skin named", skin.name);
        while (!line.AtEnd()) {
            const auto [names, value] = line.Pair('=');
            for (const int bone : BonesNamed(line, names)) {
                // Each change sets a sprite or a colour and leaves the other empty, so `Pose`
                // keeps what the bone had. "arm=sleeve arm=#ff0000" changes both.
                if (value.starts_with('#')) {
                    skin.changes.push_back({bone, std::nullopt, line.ToColor(value)});
                } else {
                    skin.changes.push_back({bone, SpriteNamed(value), std::nullopt});
                }
            }
        }
        mData.skins.push_back(std::move(skin));
    }

    void ReadAnimation(Line& line) {
        const std::string_view name = line.Word();
        // A name alone reopens an animation read earlier, for instance in a rig, so that more
        // tracks and events can be added. With a length after it, the name must be new.
        if (line.AtEnd()) {
            mOpen = AnimationNamed(line, name);
            return;
        }
        if (mData.FindAnimation(name)) line.FailOn("second animation named", name);

        Animation animation{std::string(name), line.Duration(), {}, {}};
        // Copies the tracks as they are now, without the events or the length. Tracks added to the
        // other animation later do not follow.
        if (line.Take("like")) animation.tracks = mData.animations[AnimationNamed(line, line.Word())].tracks;
        // An index is kept instead of a pointer, because the vector may move its animations when
        // it grows.
        mOpen = mData.animations.size();
        mData.animations.push_back(std::move(animation));
    }

    void ReadEvent(Line& line) {
        if (!mOpen) line.Fail("an event needs an animation above it");
        Animation& animation = mData.animations[*mOpen];
        const std::string name(line.Word());
        const float time = line.Number();
        // An event right at the end is allowed: the playhead passes the remaining events before it
        // completes the animation.
        if (time < 0 || time > animation.length) line.Fail("the event lies outside its animation");
        // Keeps the events in the order of time that `AnimationState` walks them in. Events at the
        // same time stay in the order of the file.
        animation.signals.insert(std::ranges::upper_bound(animation.signals, time, {}, &Animation::Signal::time),
                                 {time, name});
    }

    void ReadTrack(Line& line) {
        if (!mOpen) line.FailOn("unknown statement", line.Peek());
        const std::vector<int> bones = BonesNamed(line, line.Word());

        Track track;
        const std::string_view channel = line.Word();
        track.channel = line.Require(EnumFromName<Channel>(channel), "unknown channel", channel);
        // These options are tried once each, in this order and before the keys. One that comes out
        // of order would be read as a key.
        if (line.Take("every")) track.period = line.Duration();
        if (line.Take("delay")) track.delay = line.Number();
        const float stagger = line.Take("stagger") ? line.Number() : 0;
        ReadKeys(line, track);

        for (const int bone : bones) {
            track.bone = bone;
            mData.animations[*mOpen].tracks.push_back(track);
            // The delay grows from bone to bone: with a delay of 1 and a stagger of 0.5, three
            // copies start from 1, 1.5 and 2. The order is that of the names given, then of the
            // copies.
            track.delay += stagger;
        }
    }

    void ReadKeys(Line& line, Track& track) {
        Ease ease = Ease::InOut;
        while (!line.AtEnd()) {
            // An ease word is tried before a value, so a sprite that shares its name with an ease
            // must be written with a time in front.
            if (const std::optional<Ease> named = EnumFromName<Ease>(line.Peek())) {
                line.Word();
                ease = *named;
                continue;
            }
            Track::Key key = ReadKey(line, track.channel);
            // An ease holds for the next key alone, after which `InOut` applies again.
            key.ease = std::exchange(ease, Ease::InOut);
            // Times must differ as well as rise, so two keys written without a time cannot stand
            // in one track.
            if (!track.keys.empty() && key.time <= track.keys.back().time) line.Fail("the keys' times must rise");
            track.keys.push_back(key);
        }
        if (track.keys.empty()) line.Fail("a track needs a key");

        // Closes the cycle: with a period of 2 and the keys 0:0 1:10, a key 2:0 is added, so the
        // track ends on the value it began with. An ease word after the last key belongs to this
        // closing key. The check for an empty track must come first, since the first key is
        // copied.
        if (track.keys.back().time < track.period) {
            Track::Key closing = track.keys.front();
            closing.time = track.period;
            closing.ease = ease;
            track.keys.push_back(closing);
        }
    }

    Track::Key ReadKey(Line& line, Channel channel) {
        Track::Key key;
        std::string_view value;
        // A word without a colon is a value alone, and the key keeps its default time.
        if (line.Peek().find(':') == std::string_view::npos) {
            value = line.Word();
        } else {
            const auto pair = line.Pair(':');
            key.time = line.ToNumber(pair.first);
            value = pair.second;
        }

        if (channel == Channel::Show) {
            key.sprite = SpriteNamed(value);
        } else if (channel == Channel::Color) {
            key.color = line.ToColor(value);
        } else {
            key.number = line.ToNumber(value);
        }
        return key;
    }

    // Takes names joined by commas, and gives every copy of each.
    std::vector<int> BonesNamed(const Line& line, std::string_view names) const {
        std::vector<int> found;
        for (const std::string_view name : Split(names, ',')) {
            const size_t before = found.size();
            for (int i = 0; i < std::ssize(mData.bones); ++i) {
                if (mData.bones[i].name == name) found.push_back(i);
            }
            // Every name must match something, and `ReadBone` counts on that when it takes the
            // first parent.
            if (found.size() == before) line.FailOn("unknown bone", name);
        }
        return found;
    }

    size_t AnimationNamed(const Line& line, std::string_view name) const {
        const Animation* animation = mData.FindAnimation(name);
        if (!animation) line.FailOn("unknown animation", name);
        // `FindAnimation` points into this same vector, so the distance from its start is the
        // index.
        return static_cast<size_t>(animation - mData.animations.data());
    }

    int SpriteNamed(std::string_view name) {
        if (name == "-") return kNoSprite;
        const auto index = std::ranges::find(mData.sprites, name) - mData.sprites.begin();
        // A new name lands at the index just worked out, which was the size of the list. Known
        // names are reused, so a sprite is listed once however many bones show it. No picture is
        // fetched here; `PictureOf` does that later.
        if (index == std::ssize(mData.sprites)) mData.sprites.emplace_back(name);
        return static_cast<int>(index);
    }

    SkeletonData& mData;
    // The animation that tracks and events are added to.
    std::optional<size_t> mOpen;
};

}  // namespace

SkeletonData SkeletonData::Parse(std::string_view text, std::string_view file) {
    SkeletonData data;
    data.file = file;
    // Added before reading, so that the default skin can be found by name and `Reach` has a skin
    // to measure even when the file defines none.
    data.skins.push_back({std::string(kDefaultSkin), {}});
    Parser(data).Read(text, file, 0);
    return data;
}
