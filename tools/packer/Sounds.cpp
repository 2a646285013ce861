/*
 * Turns each sound source into a planned Ogg file. PlanSounds reads the source at once and gives
 * its text to a Product, whose maker calls MakeOgg. That takes the finish from the %%pack lines,
 * renders raw floats with abc2midi and fluidsynth or with sox, shapes them as a Waveform and has
 * oggenc encode the result. The steps hand their files on through a scratch folder made for that
 * one sound.
 */
#include "Sounds.h"

#include <optional>
#include <sstream>

#include "Process.h"
#include "Waveform.h"

namespace packer {
namespace {

constexpr const char* kSoundFont = VELLORAN_SOUND_FONT;
constexpr double kMomentSeconds = 0.2;  // about the span over which the ear judges loudness

const std::string kRate = std::to_string(Waveform::kRate);
const std::string kChannels = std::to_string(Waveform::kChannels);

struct Finish {
    double level = -20;
    double length = 600;
    std::optional<double> loop;
};

Finish ReadFinish(const std::string& source) {
    Finish finish;
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string marker;
        std::string name;
        double value = 0;
        // A missing or unreadable number leaves 0 here, which none of the ranges below accepts, so
        // such a line throws instead of falling back to a default.
        words >> marker >> name >> value;
        if (marker != "%%pack") continue;
        if (name == "level" && value < 0) {
            finish.level = value;
        } else if (name == "length" && value > 0) {
            // The lower bound also keeps Fold from dividing by a length of zero: 0.2 seconds is
            // 17640 samples.
            finish.length = value;
        } else if (name == "loop" && value >= kMomentSeconds) {
            finish.loop = value;
        } else {
            throw std::runtime_error("cannot follow '" + line + "'");
        }
    }
    return finish;
}

Waveform PlayScore(const std::string& score, const ScratchFolder& scratch) {
    WriteFile(scratch / "score.abc", score);
    // A miscounted bar is only a warning to abc2midi, but it throws the voices out of step.
    const std::string remarks = Run({"abc2midi", scratch / "score.abc", "-o", scratch / "score.mid"});
    if (remarks.find("Error") != std::string::npos || remarks.find("Warning") != std::string::npos) {
        throw std::runtime_error(remarks);
    }
    // Without its sound font fluidsynth would fall back to another and report success.
    if (!fs::exists(kSoundFont)) throw FileError(kSoundFont, "is not installed");
    // The rate and float format must match what LoadFloats assumes, since the raw file has no
    // header to tell them.
    Run({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-r", kRate, "-T", "raw", "-O", "float", "-F",
         scratch / "score.raw", kSoundFont, scratch / "score.mid"});
    return Waveform::LoadFloats(scratch / "score.raw");
}

Waveform Synthesise(const std::string& recipe, const ScratchFolder& scratch) {
    Waveform mix;
    std::istringstream lines(recipe);
    for (std::string line; std::getline(lines, line);) {
        // The %%pack lines are skipped here too, as ReadFinish has already taken them from the
        // same text.
        if (line.empty() || line.starts_with('%')) continue;
        // The input is null (-n), so the line's own effects must generate the sound. Each line
        // overwrites layer.raw, which is why it is mixed in before the next run.
        Command sox{"sox", "-R", "-r", kRate, "-n", "-t", "f32", "-c", kChannels, scratch / "layer.raw"};
        std::istringstream words(line);
        for (std::string word; words >> word;) sox.push_back(word);
        Run(sox);
        mix.Mix(Waveform::LoadFloats(scratch / "layer.raw"));
    }
    return mix;
}

void MakeOgg(const std::string& source, bool isScore, const fs::path& target) {
    const Finish finish = ReadFinish(source);
    const ScratchFolder scratch;
    Waveform sound = isScore ? PlayScore(source, scratch) : Synthesise(source, scratch);
    // A loop keeps its exact length and its tail, so `length` does not apply to it. Level comes
    // afterwards because folding changes the loudness.
    if (finish.loop) {
        sound.Fold(*finish.loop);
    } else {
        sound.Trim(finish.length);
    }
    sound.Level(finish.level, finish.loop.value_or(kMomentSeconds));
    sound.SaveShorts(scratch / "sound.raw");
    // A fixed serial number keeps the stream from getting a random one, which would make equal
    // sounds differ as files.
    Run({"oggenc", "--quiet", "--raw", "--raw-rate", kRate, "--raw-chan", kChannels, "--quality", "4", "--serial", "1",
         "--output", target, scratch / "sound.raw"});
}

}  // namespace

Outputs PlanSounds(const fs::path& audio) {
    Outputs outputs;
    for (const fs::path& file : ListFiles(audio)) {
        const bool isScore = file.extension() == ".abc";
        if (!isScore && file.extension() != ".sfx") throw FileError(file, "is neither a score nor a recipe");
        const std::string source = ReadFile(file);
        const Product ogg(file, "sound " + source,
                          [source, isScore](const fs::path& target, const auto&) { MakeOgg(source, isScore, target); });
        const fs::path path = "audio" / file.lexically_relative(audio).replace_extension(".ogg");
        // The extension is replaced, so bell.abc and bell.sfx would both claim bell.ogg.
        if (!outputs.emplace(path, ogg).second) throw FileError(file, "has a score of the same name");
    }
    return outputs;
}

}  // namespace packer
