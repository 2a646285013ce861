/*
 * Encrypts and decrypts messages with AES in CBC mode, under a key and an initialisation vector
 * that PBKDF2 derives from the two settings. For an envelope, `Encrypt` makes the cipher text,
 * encodes it in Base64 and adds a timestamp and a salted digest. `Decrypt` goes the other way and
 * compares the digest before it decodes or decrypts anything.
 */
#include "services/web/Aes.h"

#include <stdexcept>

#include "engine/base/Format.h"
#include "platform/Crypto.h"
#include "platform/Settings.h"
#include "services/web/Timef.h"

namespace {

constexpr int kIterations = 1000;

std::string Digest(std::string_view timestamp, std::string_view base64) {
    // The digest covers Base64, salt and timestamp in this order, although the envelope puts the
    // timestamp first. Both sides must join them alike or no digest matches.
    return Aes::ByteToString(Crypto::Sha256(Format("{0}{1}{2}", base64, Aes::getSalt(), timestamp)));
}

std::optional<std::string> OpenEnvelope(std::string_view envelope) {
    const auto fields = Split(envelope, ':');
    // Too few fields or a wrong digest give no value, which `Decrypt` turns into false. Bad Base64
    // under a matching digest throws instead.
    if (fields.size() < 3 || Digest(fields[0], fields[1]) != fields[2]) return std::nullopt;
    auto cipherText = Crypto::DecodeBase64(fields[1]);
    if (!cipherText) throw std::invalid_argument("Malformed Base64");
    return cipherText;
}

}  // namespace

std::string Aes::getDefaultKey() {
    return Settings::GetString("api_password");
}

std::string Aes::getSalt() {
    return Settings::GetString("api_salt");
}

bool Aes::HasPassword() {
    return !getDefaultKey().empty();
}

Aes::Cipher Aes::NewCipher() {
    if (!HasPassword()) throw std::runtime_error("The setting api_password is empty");
    // One derivation yields both parts: of 32 bytes, the first 16 are the key and the last 16 the
    // vector.
    const std::string derived = Crypto::Pbkdf2(getDefaultKey(), getSalt(), kIterations, 2 * Crypto::kAesBlockSize);
    return {derived.substr(0, Crypto::kAesBlockSize), derived.substr(Crypto::kAesBlockSize)};
}

std::string Aes::Encrypt(std::string_view bytes, Type type) {
    if (type == Type::None) return std::string(bytes);
    const Cipher cipher = NewCipher();
    std::string cipherText = Crypto::EncryptAesCbc(bytes, cipher.key, cipher.iv);
    if (type != Type::Default) return cipherText;

    const std::string timestamp = std::to_string(Timef::timestamp());
    const std::string base64 = Crypto::EncodeBase64(cipherText);
    return Format("{0}:{1}:{2}", timestamp, base64, Digest(timestamp, base64));
}

bool Aes::Decrypt(std::string_view bytes, Type type, std::string& result) {
    result = std::string(bytes);
    if (type != Type::Default && type != Type::Simple) return type == Type::None;
    const auto cipherText = type == Type::Default ? OpenEnvelope(result) : result;
    // Tested here so that a missing password gives false and not the exception of `NewCipher`.
    if (!cipherText || !HasPassword()) return false;

    const Cipher cipher = NewCipher();
    auto plain = Crypto::DecryptAesCbc(*cipherText, cipher.key, cipher.iv);
    if (!plain) throw std::invalid_argument("Malformed last block");
    // The input is replaced only now, so a throw above leaves it in `result` as well.
    result = std::move(*plain);
    return true;
}

std::string Aes::ByteToString(std::string_view bytes) {
    return Crypto::ToHex(bytes);
}
