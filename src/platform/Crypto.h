#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Digests, a cipher and encodings. Every string here is a run of bytes.
namespace Crypto {

// Lower case, two digits a byte.
std::string ToHex(std::string_view bytes);

std::string EncodeBase64(std::string_view bytes);
// Skips white space. None when the rest is not standard, padded Base64.
std::optional<std::string> DecodeBase64(std::string_view text);

// The digests are raw bytes.
std::string Md5(std::string_view bytes);
// Reads piece by piece. None when the file cannot be read.
std::optional<std::string> Md5OfFile(const std::filesystem::path& file);
std::string Sha256(std::string_view bytes);

// PBKDF2 with HMAC-SHA1.
std::string Pbkdf2(std::string_view password, std::string_view salt, int iterations, int length);

// AES-128 in CBC mode with PKCS #7 padding. The key and the initialisation vector have this many bytes.
constexpr int kAesBlockSize = 16;
std::string EncryptAesCbc(std::string_view plain, std::string_view key, std::string_view iv);
// None when the last block is malformed.
std::optional<std::string> DecryptAesCbc(std::string_view cipher, std::string_view key, std::string_view iv);

// Unpredictable, unlike the game's own random source.
std::string RandomBytes(int count);

}  // namespace Crypto
