/*
 * Checks digests, key derivation, Base64 and AES-CBC against fixed values, and that absent,
 * malformed or truncated input yields no result instead of a partial one.
 */
#include "platform/Crypto.h"

#include <gtest/gtest.h>

#include "platform/Files.h"

using namespace Crypto;

TEST(Crypto, DigestsAndKeyDerivationMatchThePublishedVectors) {
    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(Pbkdf2("password", "salt", 2, 20)), "ea600e44311f192490414fa62d3027f05da0c066");
}

TEST(Crypto, AFileIsDigestedWholeOrNotAtAll) {
    const TemporaryFolder folder;
    const std::string bytes(200'000, 'v');
    ASSERT_TRUE(WriteFileAtomically(folder.Path() / "large", bytes));
    EXPECT_EQ(Md5OfFile(folder.Path() / "large"), Md5(bytes));
    EXPECT_FALSE(Md5OfFile(folder.Path() / "absent"));
    // A folder can be opened for reading on Linux but not read, and that failure must not pass for
    // the digest of an empty file.
    EXPECT_FALSE(Md5OfFile(folder.Path()));
}

TEST(Crypto, Base64SkipsBlanksAndRefusesMalformedText) {
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text), bytes);
    }
    EXPECT_EQ(DecodeBase64(" Zm9v\r\nYg== "), "foob");
    // In turn: missing padding, one digit whose 6 bits make no byte, padding alone, text after
    // padding, padding before a digit, a character outside the alphabet.
    for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Z=g=", "Zm9-"})
        EXPECT_FALSE(DecodeBase64(text)) << text;
}

TEST(Crypto, AesChainsAndPadsAndNoticesABrokenLastBlock) {
    const std::string zeros(16, '\0');
    const std::string cipher = EncryptAesCbc(zeros + zeros, zeros, zeros);
    EXPECT_EQ(ToHex(cipher.substr(0, 32)), "66e94bd4ef8a2c3b884cfa59ca342b2ef795bd4a52e29ed713d313fa20e98dbc");
    // The 32 bytes fill two blocks exactly, so padding adds a whole third: 32 + 16 = 48.
    EXPECT_EQ(cipher.size(), 48u);
    EXPECT_EQ(DecryptAesCbc(cipher, zeros, zeros), zeros + zeros);
    // The last block is now text ending in byte 0, while a padding length runs from 1 to 16.
    EXPECT_FALSE(DecryptAesCbc(cipher.substr(0, 32), zeros, zeros));
    EXPECT_FALSE(DecryptAesCbc(cipher.substr(0, 47), zeros, zeros));
}
