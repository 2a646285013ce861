/*
 * Loads, mixes, shapes and saves sound held as one flat vector of interleaved floats. Layers are
 * added with Mix, then Fold or Trim settles the length, and Level comes last because the others
 * change what it measures. Sums may leave -1..1 on the way; Level brings the peak back under the
 * ceiling, and SaveShorts relies on that.
 */
#include "Waveform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace packer {
namespace {

constexpr double kCeilingDecibels = -2;  // leaves room for the overshoot of lossy coding
constexpr double kInaudibleDecibels = -48;
constexpr size_t kFadeShare = 4;  // the last quarter fades

size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::llround(seconds * Waveform::kRate)) * Waveform::kChannels;
}

double Amplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

}  // namespace

Waveform Waveform::LoadFloats(const fs::path& file) {
    const std::string bytes = ReadFile(file);
    std::vector<float> samples(bytes.size() / sizeof(float));
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return Waveform(std::move(samples));
}

void Waveform::SaveShorts(const fs::path& file) const {
    std::vector<std::int16_t> shorts;
    // Samples must lie within -1..1 here, or the cast could not hold them.
    for (const float sample : mSamples) shorts.push_back(static_cast<std::int16_t>(std::lround(sample * INT16_MAX)));
    WriteFile(file, {reinterpret_cast<const char*>(shorts.data()), shorts.size() * sizeof(std::int16_t)});
}

void Waveform::Mix(const Waveform& other) {
    mSamples.resize(std::max(mSamples.size(), other.mSamples.size()));
    for (size_t i = 0; i < other.mSamples.size(); ++i) mSamples[i] += other.mSamples[i];
}

void Waveform::Fold(double seconds) {
    const size_t length = SampleCount(seconds);
    // The modulo lets a tail longer than the loop wrap several times. The resize below pads a
    // sound that is shorter than the loop with silence.
    for (size_t i = length; i < mSamples.size(); ++i) mSamples[i % length] += mSamples[i];
    mSamples.resize(length);
}

void Waveform::Trim(double longestSeconds) {
    // Relative to the peak, about 1/250 of it, because the final level is not set yet.
    const double inaudible = Peak() * Amplitude(kInaudibleDecibels);
    size_t length = std::min(mSamples.size(), SampleCount(longestSeconds));
    while (length > 0 && std::abs(mSamples[length - 1]) <= inaudible) --length;
    // The scan may stop on a left sample; this drops it so that the length stays even.
    length -= length % kChannels;
    mSamples.resize(length);

    const size_t fade = std::min(length / kFadeShare, SampleCount(1));
    for (size_t i = 0; i < fade; ++i) mSamples[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Waveform::Level(double decibels, double windowSeconds) {
    const size_t window = SampleCount(windowSeconds);
    double energy = 0;
    double loudest = 0;
    for (size_t i = 0; i < mSamples.size(); ++i) {
        energy += mSamples[i] * mSamples[i];
        // Keeps a running sum over the window: the newest square enters and the one that falls out
        // leaves. A sound shorter than the window is measured as if silence filled the rest.
        if (i >= window) energy -= mSamples[i - window] * mSamples[i - window];
        loudest = std::max(loudest, energy);
    }
    if (loudest == 0) throw std::runtime_error("the sound is silent");

    const double rms = std::sqrt(loudest / static_cast<double>(window));
    // The smaller gain wins. For -20 dB with an RMS of 0.05 and a peak of 0.5, the level asks for
    // 2 but the ceiling allows about 1.59.
    const auto gain = static_cast<float>(std::min(Amplitude(decibels) / rms, Amplitude(kCeilingDecibels) / Peak()));
    for (float& sample : mSamples) sample *= gain;
}

float Waveform::Peak() const {
    float peak = 0;
    for (const float sample : mSamples) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace packer
