#pragma once

#include <optional>

#include "engine/host/Audio.h"

// An Ogg Vorbis file whose length is known without decoding it.
class OggClip : public AudioClip {
public:
    // None when the file is no such sound.
    static std::optional<OggClip> Probe(const std::filesystem::path& file, std::string name);

    const std::string& Name() const override { return mName; }
    float Seconds() const override { return mSeconds; }
    const std::filesystem::path& File() const { return mFile; }

private:
    std::filesystem::path mFile;
    std::string mName;
    float mSeconds = 0;
};
