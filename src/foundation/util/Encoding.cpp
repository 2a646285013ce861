/*
 * Decodes UTF-8 a character at a time, changes each character and encodes it again: mending,
 * upper-casing, the ASCII form for `MD5` and the scramble are each a change handed to
 * `MapCharacters`. Ill-formed input becomes U+FFFD on the way. The scramble is an XOR, so the same
 * function both applies and undoes it.
 */
#include "foundation/util/Encoding.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "engine/base/Text.h"
#include "platform/Crypto.h"
#include "platform/Settings.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;
// The smallest character that needs each length in bytes, with the length as index. A smaller one
// is an overlong form: C0 80 decodes to 0, below 0x80, and is replaced.
constexpr char32_t kFirstOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

// Takes the first character off a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xE2 has three. None means ASCII, and a single one
    // marks a continuation byte without its lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The byte that does not fit stays in the text and is tried as the start of the next
        // character.
        if (text.empty() || !IsContinuation(text.front())) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < kFirstOfLength[length] || character > 0x10FFFF || surrogate ? kReplacement : character;
}

void Append(std::string& text, char32_t character) {
    int length = 4;
    while (character < kFirstOfLength[length]) --length;
    // The cast to `char` keeps the low eight bits: for length 2 the marker 0x3C0 becomes 0xC0, so
    // U+00E9 is written as C3 A9.
    const char32_t marker = length == 1 ? 0 : 0xF00 >> length;
    text += static_cast<char>(marker | character >> 6 * (length - 1));
    for (int rest = length - 2; rest >= 0; --rest) text += static_cast<char>(0x80 | (character >> 6 * rest & 0x3F));
}

template <class Change>
std::string MapCharacters(std::string_view text, Change change) {
    std::string result;
    while (!text.empty()) Append(result, change(TakeCharacter(text)));
    return result;
}

// Works on UTF-16 code units, so a character beyond them takes two characters of the key.
std::string Scramble(std::string_view text) {
    const std::string key = Settings::GetString("user_name_key");
    size_t position = 0;
    // Seven bits of key keep a character within its block of 128, so the XOR cannot turn it into a
    // surrogate. The test for an empty key avoids a remainder by zero.
    const auto next = [&] { return key.empty() ? 0 : static_cast<char32_t>(key[position++ % key.size()] & 0x7F); };
    return MapCharacters(text, [&](char32_t character) -> char32_t {
        if (character < 0x10000) return character ^ next();
        // Drawn in a statement of its own, because the order of two `next()` calls within one
        // expression is not fixed.
        const char32_t high = next() << 10;
        return ((character - 0x10000) ^ high ^ next()) + 0x10000;
    });
}

bool IsBase64Digit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

namespace Util {

std::string GetUTF8Encoding(std::string_view text) {
    return MapCharacters(text, [](char32_t character) { return character; });
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, [](char32_t c) -> char32_t {
        // The accented letters lie 32 above their capitals, as in ASCII. The division sign sits
        // among them and has no capital.
        if ((c >= U'a' && c <= U'z') || (c >= U'à' && c <= U'þ' && c != U'÷')) return c - (U'a' - U'A');
        return c == U'œ' ? U'Œ' : c == U'ÿ' ? U'Ÿ' : c;
    });
}

std::string MD5(std::string_view text) {
    return MD5OfBytes(MapCharacters(text, [](char32_t character) { return character < 0x80 ? character : U'?'; }));
}

std::string MD5OfBytes(std::string_view bytes) {
    return ToUpper(Crypto::ToHex(Crypto::Md5(bytes)));
}

std::string MD5File(const std::filesystem::path& path) {
    const auto digest = Crypto::Md5OfFile(path);
    if (!digest) throw std::runtime_error("Cannot read " + path.string());
    return Crypto::ToHex(*digest);
}

std::string MD5File2(const std::filesystem::path& path) {
    return ToUpper(MD5File(path));
}

std::string Base64Encode(std::string_view src) {
    return Crypto::EncodeBase64(src);
}

bool IsValidBase64String(std::string_view text) {
    const std::string_view trimmed = Trim(text);
    if (text.starts_with('{') || trimmed.size() < 4) return false;
    std::string_view group = trimmed.substr(trimmed.size() - 4);
    // Padding is taken off before the digits are tested: "QQ==" leaves "QQ".
    group.remove_suffix(group.ends_with("==") ? 2 : group.ends_with('=') ? 1 : 0);
    return std::ranges::all_of(group, IsBase64Digit);
}

std::string Base64Decode(std::string_view src) {
    if (!IsValidBase64String(src)) throw std::invalid_argument("Not valid base64 string");
    const auto bytes = Crypto::DecodeBase64(src);
    if (!bytes) throw std::invalid_argument("Malformed Base64");
    // The bytes are mended as UTF-8, so binary data does not come back unchanged.
    return GetUTF8Encoding(*bytes);
}

std::string GetPlainToEnc64(std::string_view text) {
    return Base64Encode(Scramble(text));
}

std::string GetEnc64ToPlain(std::string_view text) {
    return Scramble(Base64Decode(text));
}

std::string CutLongText(std::string_view longText, int byteLength) {
    int count = 0;
    for (size_t end = 0; end < longText.size();) {
        const size_t length = FirstCharacterLength(longText.substr(end));
        count += length == 1 ? 1 : length == 4 ? 4 : 2;
        // The dots come on top of the limit: "abcdef" cut at 5 gives "abcde...".
        if (count > byteLength) return std::string(longText.substr(0, end)) + "...";
        end += length;
    }
    return std::string(longText);
}

// A negative start or length counts as 0. Both ends move inwards off a split character: in "aéb",
// bytes 0 to 1 give "a" and bytes 2 to 3 give "b".
std::string SubStringB(std::string_view str, int nStart, int nLen) {
    size_t first = std::min<size_t>(std::max(nStart, 0), str.size());
    size_t end = std::min(first + std::max(nLen, 0), str.size());
    while (first < end && IsContinuation(str[first])) ++first;
    while (first < end && end < str.size() && IsContinuation(str[end])) --end;
    return std::string(str.substr(first, end - first));
}

}  // namespace Util
