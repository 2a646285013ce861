#pragma once

#include <string>
#include <string_view>

// The cipher of the web API, keyed by the settings "api_password" and "api_salt", which the server shares.
namespace Aes {

// `Default` wraps the cipher text as "timestamp:Base64:digest", and `Simple` leaves it bare.
enum class Type { None, Default, Simple };

// The server expects the same initialisation vector for every message.
struct Cipher {
    std::string key;
    std::string iv;
};

std::string getDefaultKey();
std::string getSalt();
bool HasPassword();
// Throws `std::runtime_error` without a password.
Cipher NewCipher();

std::string Encrypt(std::string_view bytes, Type type);
// False, with the input as the result, for a malformed or tampered envelope and without a password. Throws
// `std::invalid_argument` for a malformed Base64 text or last block.
bool Decrypt(std::string_view bytes, Type type, std::string& result);

std::string ByteToString(std::string_view bytes);

}  // namespace Aes
