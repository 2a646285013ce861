/*
 * Finds the length of an Ogg Vorbis file from two numbers in its bytes: the sample count of the
 * last page divided by the sample rate. Probe makes a clip only when both the Ogg marker and the
 * Vorbis header are found.
 */
#include "platform/devices/OggClip.h"

#include "engine/base/Assets.h"

namespace {

// 0 when the bytes end too soon.
uint64_t LittleEndian(std::string_view bytes, size_t offset, size_t length) {
    if (offset + length > bytes.size()) return 0;
    // Starts from the last byte, the highest: 44 AC 00 00 in hexadecimal gives 44100.
    uint64_t value = 0;
    while (length-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[offset + length]);
    return value;
}

// The Vorbis header has the sample rate, and the last Ogg page counts the samples.
std::optional<float> VorbisSeconds(std::string_view bytes) {
    constexpr size_t kRateInHeader = 12;
    constexpr size_t kSamplesInPage = 6;
    const size_t header = bytes.find("\x01vorbis");
    if (!bytes.starts_with("OggS") || header == bytes.npos) return std::nullopt;
    const uint64_t rate = LittleEndian(bytes, header + kRateInHeader, 4);
    // Catches a header that is cut short too, and keeps the division below from dividing by zero.
    if (rate == 0) return std::nullopt;
    // 441000 samples at a rate of 44100 make 10 seconds.
    return static_cast<float>(LittleEndian(bytes, bytes.rfind("OggS") + kSamplesInPage, 8)) / rate;
}

}  // namespace

std::optional<OggClip> OggClip::Probe(const std::filesystem::path& file, std::string name) {
    const auto seconds = VorbisSeconds(ReadFile(file).value_or(""));
    if (!seconds) return std::nullopt;
    OggClip clip;
    clip.mFile = file;
    clip.mName = std::move(name);
    clip.mSeconds = *seconds;
    return clip;
}
