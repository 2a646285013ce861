#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Encodings, digests and the cutting of texts. Texts are UTF-8 throughout the game.
namespace Util {

// Replaces whatever is ill-formed by U+FFFD.
std::string GetUTF8Encoding(std::string_view text);
// A trip through UTF-16 mends exactly the same.
inline std::string GetUTF16Encoding(std::string_view text) {
    return GetUTF8Encoding(text);
}
// For the Latin alphabets; other scripts stay as they are.
std::string ToUpper(std::string_view text);

// Upper-case digits. `MD5` takes the text as ASCII, with '?' for every other character.
std::string MD5(std::string_view text);
std::string MD5OfBytes(std::string_view bytes);
// Lower-case and upper-case digits. Both throw for a file that cannot be read.
std::string MD5File(const std::filesystem::path& path);
std::string MD5File2(const std::filesystem::path& path);

std::string Base64Encode(std::string_view src);
// A quick guess: the text is no JSON object, and ends in a complete Base64 group.
bool IsValidBase64String(std::string_view text);
// Throws `std::invalid_argument` for anything but Base64.
std::string Base64Decode(std::string_view src);

// A scramble with the setting "user_name_key". It hides a text from a glance, and is no cipher.
std::string GetPlainToEnc64(std::string_view text);
std::string GetEnc64ToPlain(std::string_view text);

inline int TextByteLength(std::string_view text) {
    return static_cast<int>(text.size());
}
// Ends a longer text with "...". A character outside ASCII counts as two bytes.
std::string CutLongText(std::string_view longText, int byteLength);
// The whole characters within a window of bytes.
std::string SubStringB(std::string_view str, int nStart, int nLen);

}  // namespace Util
