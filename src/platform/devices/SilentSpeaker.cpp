#include "platform/devices/SilentSpeaker.h"

#include <limits>
#include <utility>

#include "engine/base/Assets.h"

namespace {

constexpr size_t kMostRemembered = 1000;

class SilentClip final : public AudioClip {
public:
    SilentClip(std::string name, float seconds) : mName(std::move(name)), mSeconds(seconds) {}

    const std::string& Name() const override { return mName; }
    float Seconds() const override { return mSeconds; }

private:
    std::string mName;
    float mSeconds;
};

// 0 when the bytes end too soon.
uint64_t LittleEndian(std::string_view bytes, size_t offset, size_t length) {
    if (offset + length > bytes.size()) return 0;
    uint64_t value = 0;
    while (length-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[offset + length]);
    return value;
}

// Without decoding: the Vorbis header has the sample rate, and the last Ogg page counts the samples.
std::optional<float> VorbisSeconds(std::string_view bytes) {
    constexpr size_t kRateInHeader = 12;
    constexpr size_t kSamplesInPage = 6;
    const size_t header = bytes.find("\x01vorbis");
    if (!bytes.starts_with("OggS") || header == bytes.npos) return std::nullopt;
    const uint64_t rate = LittleEndian(bytes, header + kRateInHeader, 4);
    if (rate == 0) return std::nullopt;
    return static_cast<float>(LittleEndian(bytes, bytes.rfind("OggS") + kSamplesInPage, 8)) / rate;
}

}  // namespace

std::shared_ptr<AudioClip> SilentSpeaker::Load(const std::filesystem::path& file, std::string name) {
    const auto seconds = VorbisSeconds(ReadFile(file).value_or(""));
    return seconds ? std::make_shared<SilentClip>(std::move(name), *seconds) : nullptr;
}

VoiceId SilentSpeaker::Play(std::shared_ptr<AudioClip> clip, float, bool loop) {
    if (!clip) return 0;
    if (mPlayed.size() == kMostRemembered) mPlayed.erase(mPlayed.begin());
    mPlayed.push_back(clip->Name());
    mVoices[++mLastVoice] = {loop ? std::numeric_limits<float>::infinity() : clip->Seconds()};
    return mLastVoice;
}

void SilentSpeaker::SetPaused(VoiceId voice, bool paused) {
    if (const auto found = mVoices.find(voice); found != mVoices.end()) found->second.paused = paused;
}

bool SilentSpeaker::IsPlaying(VoiceId voice) const {
    const auto found = mVoices.find(voice);
    return found != mVoices.end() && !found->second.paused;
}

void SilentSpeaker::Advance(float realSeconds) {
    for (auto& [id, voice] : mVoices) {
        if (!voice.paused) voice.secondsLeft -= realSeconds;
    }
    std::erase_if(mVoices, [](const auto& entry) { return entry.second.secondsLeft <= 0; });
}

std::vector<std::string> SilentSpeaker::TakePlayed() {
    return std::exchange(mPlayed, {});
}
