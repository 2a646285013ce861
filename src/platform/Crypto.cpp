/*
 * Wraps OpenSSL for hashes, key derivation, AES-128-CBC and random bytes, and adds hex and Base64
 * text forms. Binary data travels in std::string throughout. Failures of the library throw through
 * Require, while input that may simply be bad, such as malformed Base64, an unreadable file or a
 * cipher text that does not decrypt, gives an empty optional.
 */
#include "platform/Crypto.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>

#include "engine/base/Text.h"
#include "platform/Owned.h"

namespace {

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

// The OpenSSL calls checked here return 1 for success, and 0 or a negative number for failure.
void Require(int result) {
    if (result != 1) throw std::runtime_error("The cryptography library failed.");
}

class Digest {
public:
    explicit Digest(const EVP_MD* kind) { Require(EVP_DigestInit_ex(mContext.get(), kind, nullptr)); }

    Digest& Add(std::string_view bytes) {
        Require(EVP_DigestUpdate(mContext.get(), bytes.data(), bytes.size()));
        return *this;
    }

    // Ends the digest: the context takes no more data afterwards, so this is called once per
    // object.
    std::string Finish() {
        std::string digest(EVP_MD_CTX_get_size(mContext.get()), '\0');
        Require(EVP_DigestFinal_ex(mContext.get(), Out(digest), nullptr));
        return digest;
    }

private:
    Owned<EVP_MD_CTX, EVP_MD_CTX_free> mContext{EVP_MD_CTX_new()};
};

// The order matters, as the values are passed to OpenSSL, where 0 decrypts and 1 encrypts.
enum class Direction { Decrypt, Encrypt };

std::optional<std::string> RunAes(Direction direction, std::string_view input, std::string_view key,
                                  std::string_view iv) {
    // OpenSSL gets bare pointers and reads 16 bytes from each, so a shorter string would be read
    // past its end.
    if (Length(key) != Crypto::kAesBlockSize || Length(iv) != Crypto::kAesBlockSize) {
        throw std::invalid_argument("An AES key and its initialisation vector have 16 bytes each.");
    }
    const Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
    Require(EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, In(key), In(iv), static_cast<int>(direction)));

    // Padding adds from 1 to 16 bytes, so there is room for one more block: 16 bytes of plain text
    // become 32. The resize below cuts the string to what was written.
    std::string output(input.size() + Crypto::kAesBlockSize, '\0');
    int body = 0;
    int tail = 0;
    Require(EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)));
    // When decrypting, this step checks the padding. It fails for a wrong key or damaged data,
    // which is an expected outcome and so does not throw.
    if (EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail) != 1) return std::nullopt;
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Crypto::ToHex(std::string_view bytes) {
    std::string text;
    // The byte must be unsigned, or values from 0x80 up could print as negative numbers. The width
    // keeps two digits each, so 10 gives "0a".
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string Crypto::EncodeBase64(std::string_view bytes) {
    // Every 3 bytes, or part of 3, become 4 characters, and the library also writes a closing
    // zero. For 4 bytes that is 8 + 1 = 9, and the resize drops the zero again.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
    return text;
}

std::optional<std::string> Crypto::DecodeBase64(std::string_view text) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string packed;
    // White space is taken out first, so text broken into lines decodes too.
    for (const std::string_view word : Words(text)) packed += word;

    // The library takes padding anywhere, and decodes it as zeros.
    const size_t digits = std::min(packed.find_first_not_of(kDigits), packed.size());
    const std::string_view padding = std::string_view(packed).substr(digits);
    // What follows the last digit must be nothing, "=" or "==", as these are the beginnings of
    // "==". Any foreign character ends up in that remainder and is refused.
    if (packed.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) return std::nullopt;

    std::string bytes(packed.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(packed), Length(packed)) < 0) return std::nullopt;
    // The library counts padding as decoded bytes. "Zg==" yields 3, of which the 2 for the padding
    // are removed, leaving 1.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

std::string Crypto::Md5(std::string_view bytes) {
    return Digest(EVP_md5()).Add(bytes).Finish();
}

std::optional<std::string> Crypto::Md5OfFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    Digest digest(EVP_md5());
    std::array<char, 1 << 16> piece;
    while (stream) {
        stream.read(piece.data(), piece.size());
        // The last read usually comes up short, so only gcount() bytes are added and not the whole
        // buffer.
        digest.Add({piece.data(), static_cast<size_t>(stream.gcount())});
    }
    // Only a stream that reached its end counts. A file that did not open never enters the loop
    // and has no end-of-file mark, so it gives none rather than the digest of nothing.
    if (stream.bad() || !stream.eof()) return std::nullopt;
    return digest.Finish();
}

std::string Crypto::Sha256(std::string_view bytes) {
    return Digest(EVP_sha256()).Add(bytes).Finish();
}

std::string Crypto::Pbkdf2(std::string_view password, std::string_view salt, int iterations, int length) {
    std::string key(length, '\0');
    Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), Length(password), In(salt), Length(salt), iterations, length,
                                   Out(key)));
    return key;
}

std::string Crypto::EncryptAesCbc(std::string_view plain, std::string_view key, std::string_view iv) {
    // With encryption there is no padding to reject, so a value is expected; value() would throw
    // if the final step failed.
    return RunAes(Direction::Encrypt, plain, key, iv).value();
}

std::optional<std::string> Crypto::DecryptAesCbc(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunAes(Direction::Decrypt, cipher, key, iv);
}

std::string Crypto::RandomBytes(int count) {
    std::string bytes(count, '\0');
    // A failure throws, so the zeros that the string starts with are never returned as random
    // bytes.
    Require(RAND_bytes(Out(bytes), count));
    return bytes;
}
