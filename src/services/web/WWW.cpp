#include "services/web/WWW.h"

#include <typeinfo>

#include "engine/base/Assets.h"
#include "engine/base/Format.h"
#include "engine/base/Logging.h"
#include "engine/render/Pictures.h"
#include "foundation/resources/AssetBundle.h"
#include "foundation/util/Encoding.h"
#include "platform/Files.h"
#include "platform/UserFolders.h"
#include "services/web/WWWForm.h"

namespace {

std::unique_ptr<HttpRequest> Post(std::string url, std::string body, const HttpHeaders& headers) {
    auto request = std::make_unique<HttpRequest>(std::move(url), Brelvane::WWW::POST, std::move(body));
    try {
        for (const auto& [name, value] : headers) request->SetHeader(name, value);
    } catch (const std::invalid_argument& refusal) {
        LogWarning(refusal.what());
    }
    return request;
}

uint32_t Crc32(std::string_view bytes) {
    constexpr uint32_t kPolynomial = 0xEDB88320;
    uint32_t crc = ~0u;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? kPolynomial : 0);
    }
    return ~crc;
}

}  // namespace

namespace Brelvane {

WWW::WWW(std::string url) : WWW(std::make_unique<HttpRequest>(std::move(url))) {}

WWW::WWW(std::string url, std::string body)
    : WWW(std::make_unique<HttpRequest>(std::move(url), GET, std::move(body))) {}

WWW::WWW(std::string url, std::string body, const HttpHeaders& headers)
    : WWW(Post(std::move(url), std::move(body), headers)) {}

WWW::WWW(std::string url, const WWWForm& form)
    : WWW(std::move(url), form.Body(), {{"Content-Type", form.ContentType()}}) {}

WWW::WWW(std::unique_ptr<HttpRequest> prepared) : mRequest(std::move(prepared)) {
    mRequest->Send();
}

WWW::WWW(std::string url, BundleSource bundle)
    : mRequest(std::make_unique<HttpRequest>(std::move(url))),
      mBundle(std::move(bundle)),
      mCached(ReadFile(mBundle->cacheFile)) {
    if (!mCached) mRequest->Send();
}

WWW WWW::LoadFromCacheOrDownload(std::string url, std::string_view hash, uint32_t crc) {
    BundleSource bundle{UserFolders::Cache() / "bundles" / Util::MD5OfBytes(Format("{0} {1}", url, hash)), crc};
    return WWW(std::move(url), std::move(bundle));
}

WWW WWW::LoadFromCacheOrDownload(std::string url, int version, uint32_t crc) {
    return LoadFromCacheOrDownload(std::move(url), std::to_string(version), crc);
}

void WWW::InitWWW() {
    throw std::logic_error("WWW.InitWWW");
}

void WWW::LoadImageIntoTexture() {
    throw std::logic_error("WWW.LoadImageIntoTexture");
}

std::string WWW::text() const {
    return Util::GetUTF8Encoding(bytes());
}

std::shared_ptr<const Picture> WWW::texture() const {
    return Pictures::Decode(bytes());
}

std::unique_ptr<AssetBundle> WWW::assetBundle() const {
    if (!mBundle) throw std::bad_cast();
    if (!isDone() || error() || (mBundle->crc != NullCRC && mBundle->crc != Crc32(bytes()))) return nullptr;
    auto bundle = AssetBundle::Open(bytes());
    if (bundle && !mCached) WriteFileAtomically(mBundle->cacheFile, bytes());
    return bundle;
}

}  // namespace Brelvane
