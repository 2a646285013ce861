/*
 * Plays voices through SDL_mixer, or falls back to `SilentSpeaker` when no device opens. `Load`
 * only probes a file; the first `Play` decodes it, takes a channel and records the voice in that
 * channel's entry. Later calls look the voice's id up in these entries again, so an id whose
 * channel was reused or cleared matches nothing and the call does nothing. `Advance` lets go of
 * the clips of channels that have finished.
 */
#include "platform/devices/Speaker.h"

#include <SDL_mixer.h>

#include <array>

#include "engine/base/Logging.h"
#include "engine/base/Math.h"
#include "platform/Owned.h"
#include "platform/devices/OggClip.h"
#include "platform/devices/SdlSubsystem.h"
#include "platform/devices/SilentSpeaker.h"

namespace {

constexpr int kSampleRate = 44100;
// 1024 samples at 44100 a second make about 23 ms of sound a buffer.
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 64;

// Decoded when it is first played, since the game preloads many clips and decoding music takes a while.
class MixerClip final : public OggClip {
public:
    explicit MixerClip(const OggClip& clip) : OggClip(clip) {}

    // Null when the file does not decode.
    Mix_Chunk* Samples() {
        if (!mSamples) mSamples.reset(Mix_LoadWAV(File().c_str()));
        return mSamples.get();
    }

private:
    Owned<Mix_Chunk, Mix_FreeChunk> mSamples;
};

// Plays each voice on a channel of SDL's mixer.
class MixerSpeaker final : public Speaker {
public:
    ~MixerSpeaker() override {
        if (mOpen) Mix_CloseAudio();
    }

    bool OpenDevice() {
        mOpen =
            mAudio.IsRunning() && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0;
        if (mOpen) Mix_AllocateChannels(kChannels);
        return mOpen;
    }

    std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, std::string name) override {
        const auto clip = OggClip::Probe(file, std::move(name));
        return clip ? std::make_shared<MixerClip>(*clip) : nullptr;
    }

    VoiceId Play(std::shared_ptr<AudioClip> clip, float volume, bool loop) override {
        // The cast holds only for clips that this class's own `Load` made.
        Mix_Chunk* samples = clip ? static_cast<MixerClip&>(*clip).Samples() : nullptr;
        if (!samples) return 0;
        const int channel = LeastNeededChannel();
        // Halted before the entry is replaced, since that may release the last hold on the clip
        // whose samples the channel is reading.
        Mix_HaltChannel(channel);
        mVoices[channel] = {++mLastVoice, clip, loop};
        SetVolume(mLastVoice, volume);
        Mix_PlayChannel(channel, samples, loop ? -1 : 0);
        // Starting a channel clears its pause in the mixer, so a voice begun while suspended has
        // to be held again here.
        ApplyPause(channel);
        return mLastVoice;
    }

    void Stop(VoiceId voice) override {
        if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
    }

    void SetPaused(VoiceId voice, bool paused) override {
        const auto channel = ChannelOf(voice);
        if (!channel) return;
        mVoices[*channel].paused = paused;
        ApplyPause(*channel);
    }

    void SetVolume(VoiceId voice, float volume) override {
        if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME));
    }

    bool IsPlaying(VoiceId voice) const override {
        const auto channel = ChannelOf(voice);
        return channel && Mix_Playing(*channel) && !mVoices[*channel].paused;
    }

    void Advance(float) override {
        for (int channel = 0; channel < kChannels; ++channel) {
            // The mixer counts a paused channel as playing, so a paused voice keeps its entry.
            if (mVoices[channel].clip && !Mix_Playing(channel)) mVoices[channel] = {};
        }
    }

    void SetSuspended(bool suspended) override {
        mSuspended = suspended;
        for (int channel = 0; channel < kChannels; ++channel) ApplyPause(channel);
    }

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<AudioClip> clip;
        bool loop = false;
        bool paused = false;
    };

    std::optional<int> ChannelOf(VoiceId voice) const {
        const auto found = std::ranges::find(mVoices, voice, &Voice::id);
        if (voice == 0 || found == mVoices.end()) return std::nullopt;
        return static_cast<int>(found - mVoices.begin());
    }

    // A free one, else that of the oldest effect.
    int LeastNeededChannel() const {
        // Free entries sort first, as {false, 0}. With voice 3 looping and 7 and 9 not, the order
        // is 7, 9, 3, so 7 gives way; a loop is cut off only when every channel holds one.
        const auto need = [](const Voice& voice) { return std::pair(voice.loop, voice.id); };
        return static_cast<int>(std::ranges::min_element(mVoices, {}, need) - mVoices.begin());
    }

    void ApplyPause(int channel) { mSuspended || mVoices[channel].paused ? Mix_Pause(channel) : Mix_Resume(channel); }

    // Declared first and so destroyed last: the mixer closes in the destructor's body, then the
    // clips go, then SDL's audio.
    SdlSubsystem mAudio{SDL_INIT_AUDIO};
    std::array<Voice, kChannels> mVoices;
    VoiceId mLastVoice = 0;
    bool mOpen = false;
    bool mSuspended = false;
};

}  // namespace

std::unique_ptr<Speaker> Speaker::Open() {
    if (auto mixer = std::make_unique<MixerSpeaker>(); mixer->OpenDevice()) return mixer;
    LogWarning("There is no sound device; the game plays silently.");
    return std::make_unique<SilentSpeaker>();
}
