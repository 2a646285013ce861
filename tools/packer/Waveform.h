#pragma once

#include "Files.h"

namespace packer {

// Stereo sound as interleaved samples in -1..1. Its files are headerless, in the machine's byte order.
class Waveform {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    Waveform() = default;
    explicit Waveform(std::vector<float> samples) : mSamples(std::move(samples)) {}
    static Waveform LoadFloats(const fs::path& file);
    void SaveShorts(const fs::path& file) const;

    const std::vector<float>& Samples() const { return mSamples; }

    void Mix(const Waveform& other);

    // Makes a seamless loop: whatever rings on past the end is heard over the start.
    void Fold(double seconds);

    // Drops the inaudible end, and anything past `longestSeconds`, with a short fade.
    void Trim(double longestSeconds);

    // Scales the loudest stretch of `windowSeconds` to an RMS level, or as near as the peaks allow.
    void Level(double decibels, double windowSeconds);

private:
    float Peak() const;

    std::vector<float> mSamples;
};

}  // namespace packer
