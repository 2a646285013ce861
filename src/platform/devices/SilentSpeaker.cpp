/*
 * Times voices without making a sound. `Play` hands out a voice with its clip's length, `Advance`
 * counts that down by real time and drops the voices that run out, and `IsPlaying` asks only
 * whether a voice is still there and not paused. The names of started clips gather on the side
 * until `TakePlayed` empties the list.
 */
#include "platform/devices/SilentSpeaker.h"

#include <limits>
#include <utility>

#include "platform/devices/OggClip.h"

namespace {

constexpr size_t kMostRemembered = 1000;

}  // namespace

std::shared_ptr<AudioClip> SilentSpeaker::Load(const std::filesystem::path& file, std::string name) {
    const auto clip = OggClip::Probe(file, std::move(name));
    return clip ? std::make_shared<OggClip>(*clip) : nullptr;
}

VoiceId SilentSpeaker::Play(std::shared_ptr<AudioClip> clip, float, bool loop) {
    if (!clip) return 0;
    if (mPlayed.size() == kMostRemembered) mPlayed.erase(mPlayed.begin());
    mPlayed.push_back(clip->Name());
    // Infinity less a frame's time is still infinity, so a looping voice ends only through `Stop`.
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
