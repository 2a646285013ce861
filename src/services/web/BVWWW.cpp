/*
 * Sends JSON requests to the web API and hands the parsed reply to a callback. `Send` adds the
 * game's name, wraps the parameters in an encrypted envelope and starts the routine `GetTest`,
 * which waits frame by frame for the answer. The reply goes through `DecodeAnswer`, which finds
 * out its form by trying one after another. Each request that is sent holds the busy indicator
 * until its callback has returned.
 */
#include "services/web/BVWWW.h"

#include "engine/base/Logging.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Schema.h"
#include "foundation/Config.h"
#include "foundation/JSONObject.h"
#include "foundation/resources/ResourcesManager.h"
#include "foundation/util/Encoding.h"
#include "platform/Crypto.h"
#include "platform/Settings.h"
#include "services/web/Aes.h"
#include "services/web/WWW.h"
#include "ui/alerts/CommonIndicatorManager.h"

REGISTER_COMPONENT(BVWWW, Component);

namespace {

Ref<BVWWW> s_instance;

std::string BaseUrl() {
    return Settings::GetString("api_url");
}

// A server may answer with an envelope, a bare cipher text or JSON, each in Base64, or with plain JSON.
std::string DecodeAnswer(const std::string& answer) {
    const auto bytes = Util::IsValidBase64String(answer) ? Crypto::DecodeBase64(answer) : std::nullopt;
    if (!bytes) return answer;
    // The envelope comes first, as its digest shows whether it is one. Take the Base64 of {"a":1}:
    // its single colon gives two fields, so it is no envelope, and its 7 bytes are no whole cipher
    // block, so the bytes themselves are returned as text.
    for (const Aes::Type type : {Aes::Type::Default, Aes::Type::Simple}) {
        try {
            if (std::string plain; Aes::Decrypt(*bytes, type, plain)) return Util::GetUTF8Encoding(plain);
        } catch (const std::invalid_argument&) {
            // It is not of this kind.
        }
    }
    return Util::GetUTF8Encoding(*bytes);
}

}  // namespace

BVWWW& BVWWW::instance() {
    if (!s_instance) {
        s_instance =
            Instantiate<BVWWW>(ResourcesManager::LoadAsset<Layout>(AssetBundleType::None, pathPrefab), nullptr);
    }
    return *s_instance;
}

void BVWWW::OnCreate() {
    GetNode().KeepAcrossScenes();
}

void BVWWW::SendVersion(Callback callback) {
    if (!Http::HasNetworkFor(BaseUrl())) return callback(false, nullptr);
    Send(Config::URL_VERSION, {}, std::move(callback));
}

bool BVWWW::Send(std::string_view path, Json::Map parameters, Callback callback) {
    if (!Config::USE_WWW || !Aes::HasPassword()) {
        // Here the callback runs before `Send` returns, so a caller must not also handle the false
        // result as a second failure.
        callback(false, nullptr);
        return false;
    }
    // A "game" member given by the caller is kept, and the name never appears twice.
    if (std::ranges::count(parameters, "game", &Json::Member::name) == 0) {
        parameters.push_back({"game", Config::GAME_NAME});
    }
    const std::string envelope = Aes::Encrypt(Json(std::move(parameters)).Dump(), Aes::Type::Default);
    CommonIndicatorManager::Show();
    StartRoutine(GetTest(std::string(path), Crypto::EncodeBase64(envelope), std::move(callback)));
    return true;
}

// Takes its arguments by value, because the routine outlives the call to `Send` and references
// would dangle after the first wait.
Routine BVWWW::GetTest(std::string path, std::string body, Callback callback) {
    const HttpHeaders headers{{"Content-Type", "application/json"}};
    const Brelvane::WWW www(BaseUrl() + path, std::move(body), headers);
    // Waits at least one frame, so the callback of a started request never runs inside `Send`.
    do {
        co_await NextFrame{};
    } while (!www.isDone());

    // A transport error is parsed as an empty text, so it takes the same failure path as a reply
    // that is no JSON object.
    const JSONObject reply(www.error() ? std::string() : DecodeAnswer(www.text()));
    if (reply.Data()) {
        // The reply lives in this routine, so the pointer is valid only during the callback.
        callback(true, &reply);
    } else {
        LogError("web.error=" + www.error().value_or("The reply is no JSON object"));
        callback(false, nullptr);
    }
    CommonIndicatorManager::Hide(1);
}
