/*
 * Exchanges encrypted messages with a local server and checks the bytes sent, the replies
 * understood and the errors reported. An envelope is a time in milliseconds, the cipher text and a
 * hash, joined by colons and encoded once more in base64 for sending. The clock is pinned so that
 * the envelope comes out the same each time and can be compared with one made by another tool.
 * Further tests cover the time taken from a server, the cipher on its own and the stored list of
 * versions.
 */
#include "engine/base/Assets.h"
#include "foundation/JSONObject.h"
#include "platform/Crypto.h"
#include "platform/Settings.h"
#include "services/web/Aes.h"
#include "services/web/BVWWW.h"
#include "services/web/Timef.h"
#include "services/web/VersionInfo.h"
#include "tests/support/PlayTest.h"
#include "tests/support/TestServer.h"

namespace {

// {"game":"velloran"} at 2031-03-05 09:50:00, made with `openssl kdf ... PBKDF2`, `openssl enc -aes-128-cbc` and
// `openssl dgst -sha256`.
const std::string kCipherText = "qZiQJzYz806UtYM1rfx7p7fKcXmV72x51LaXn9SXQ5c=";
// The number is 00:50:00 UTC on that day, so the 09:50:00 of the test clock is local time, nine
// hours ahead.
const std::string kEnvelope =
    "1930438200000:" + kCipherText + ":badb94a9845731c623ba4f64d6bda9abef57705a262af77406e9f6377f6a23a2";
const std::string kPlain = R"({"game":"velloran"})";

class WebApi : public PlayTest {
protected:
    WebApi() {
        // The address and the key material are set before Start, and the clock after it, ahead of
        // any request.
        Settings::Set("api_url", mServer.Url());
        Settings::Set("api_password", "test-password-16");
        Settings::Set("api_salt", "test-salt-nineteen!");
        Start("Empty");
        Script("clock 2031-03-05 09:50:00");
    }

    // The reply's text, or "failure".
    std::string AskVersion(TestServer::Reply reply) {
        mServer.Serve("/user/version", std::move(reply));
        std::optional<std::string> outcome;
        // The object is used on success only; after a failure the callback's pointer is not
        // touched.
        BVWWW::instance().SendVersion(
            [&](bool success, const JSONObject* object) { outcome = success ? object->ToString() : "failure"; });
        AwaitNetwork([&] { return outcome.has_value(); });
        EXPECT_FALSE(GameFacts::IsBusy());
        return *outcome;
    }

    TestServer mServer;
};

TEST_F(WebApi, SendsTheEnvelopeThatTheServerExpects) {
    AskVersion({"{}"});
    auto request = mServer.Requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers["content-type"], "application/json");
    EXPECT_EQ(Crypto::DecodeBase64(request.body), kEnvelope);

    // The path is not served, but the server records the request anyway, which is all that is
    // needed to decrypt its body.
    BVWWW::instance().Send("/other", {{"game", "mine"}}, [](bool, const JSONObject*) {});
    EXPECT_TRUE(GameFacts::IsBusy());
    AwaitNetwork([] { return !GameFacts::IsBusy(); });
    std::string plain;
    EXPECT_TRUE(Aes::Decrypt(Crypto::DecodeBase64(mServer.Requests().at(1).body).value(), Aes::Type::Default, plain));
    EXPECT_EQ(plain, R"({"game":"mine"})");
}

TEST_F(WebApi, ReadsFourKindsOfReply) {
    for (const std::string& reply :
         {Crypto::EncodeBase64(kEnvelope), kCipherText, Crypto::EncodeBase64(kPlain), kPlain}) {
        EXPECT_EQ(AskVersion({reply}), kPlain) << reply;
    }
}

TEST_F(WebApi, AnythingElseIsAFailure) {
    // Changes the first digit of the time and leaves the cipher text intact, so the reply is
    // refused only because the hash covers the time too.
    const std::string tampered = "2" + kEnvelope.substr(1);
    for (const std::string& reply : {Crypto::EncodeBase64(tampered), std::string("[1]"), std::string("down for now")}) {
        EXPECT_EQ(AskVersion({reply}), "failure") << reply;
    }
    // The body is valid here; the status alone makes it a failure.
    EXPECT_EQ(AskVersion({kPlain, 500}), "failure");

    // Without a password the call must fail before anything is sent, so the number of requests
    // stays the same.
    const size_t sent = mServer.Requests().size();
    Settings::Set("api_password", "");
    EXPECT_EQ(AskVersion({kPlain}), "failure");
    EXPECT_EQ(mServer.Requests().size(), sent);
}

TEST_F(WebApi, TheServerTimeComesFromTheFirstHostThatAnswers) {
    // With no host set the result is an empty DateTime. Once a host is set and none answers, the
    // call throws.
    EXPECT_EQ(Timef::GetServerTime(), DateTime());
    Settings::Set("time_url_1", "http://127.0.0.1:1/");
    EXPECT_THROW(Timef::GetServerTime(), std::runtime_error);

    Settings::Set("time_url_1", mServer.Url("/missing"));
    Settings::Set("time_url_2", mServer.Serve("/time", {"", 200, {{"Date", "Sun, 06 Nov 1994 08:49:37 GMT"}}}));
    EXPECT_EQ(Timef::GetServerTime(), DateTime::From(1994, 11, 6, 8, 49, 37));
    // The served date is fixed, so the two minutes between 08:49:37 and 08:51:37 can come only
    // from the local clock, which moved from 09:50 to 09:52.
    Script("clock 2031-03-05 09:52:00");
    EXPECT_EQ(Timef::GetServerTime(), DateTime::From(1994, 11, 6, 8, 51, 37));
}

TEST(Envelope, ATamperedOrShortEnvelopeIsRefusedAndHandedBack) {
    Settings::Set("api_password", "test-password-16");
    Settings::Set("api_salt", "test-salt-nineteen!");
    std::string result;
    for (const Aes::Type type : {Aes::Type::None, Aes::Type::Default, Aes::Type::Simple}) {
        EXPECT_TRUE(Aes::Decrypt(Aes::Encrypt(kPlain, type), type, result));
        EXPECT_EQ(result, kPlain);
    }
    EXPECT_EQ(Aes::Encrypt(kPlain, Aes::Type::None), kPlain);

    std::string wrongDigit = kEnvelope;
    // Picks a digit that differs from the present one, so the hash is certain to be wrong.
    wrongDigit.back() = wrongDigit.back() == '2' ? '3' : '2';
    // The second has a time and cipher text but no hash. Refused input is handed back unchanged in
    // result, so callers must go by the return value.
    for (const std::string& refused : {wrongDigit, "1930438200000:" + kCipherText}) {
        EXPECT_FALSE(Aes::Decrypt(refused, Aes::Type::Default, result));
        EXPECT_EQ(result, refused);
    }
    // A negative time is raised to the start of 1970.
    EXPECT_EQ(Timef::ToDateTime(-5), DateTime::From(1970, 1, 1));
}

TEST(VersionFile, KeepsWhateverTheServerLists) {
    Brelvane::VersionInfo versions;
    // No list has been stored yet, so loading gives an empty one and saving writes an empty array.
    versions.Load();
    versions.Save();
    EXPECT_EQ(ReadFile(versions.fullPath()), R"({"VersionInfo":[]})");

    // Works on the stored file and not on the object above, which has to load again to see the
    // entries. Entity entries come out first, a numeric version becomes text, and quotes and
    // backslashes in names survive.
    Brelvane::PatchManager::CheckPatch(JSONObject(R"({"assetVersions":[{"name":"a\"b\\","url":"u","version":"2"}],
                                                      "entityVersions":[{"name":"lang","url":"v","version":1}]})"));
    versions.Load();
    EXPECT_EQ(versions.patchInfos(), (std::vector<Brelvane::PatchInfo>{
                                         {Brelvane::AssetType::Table, "lang", "v", "1"},
                                         {Brelvane::AssetType::AssetBundle, "a\"b\\", "u", "2"},
                                     }));

    // The second entry repeats a name and throws. The import is not undone: the two earlier
    // entries are gone and the first new one remains, hence a size of 1.
    EXPECT_THROW(versions.Import(JSONObject(R"({"assetVersions":[{"name":"a"},{"name":"a"}]})")),
                 std::invalid_argument);
    EXPECT_EQ(versions.patchInfos().size(), 1);
}

}  // namespace
