#pragma once

#include <filesystem>

#include "platform/online/HttpRequest.h"

class AssetBundle;
class WWWForm;
struct Picture;

namespace Brelvane {

// A web request that is sent as it is made, and then asked each frame whether it is done. Destroying it releases it.
class WWW {
public:
    static constexpr const char* POST = "POST";
    static constexpr const char* GET = "GET";
    static constexpr uint32_t NullCRC = 0;

    // A GET, bare or with a body.
    explicit WWW(std::string url);
    WWW(std::string url, std::string body);
    // A POST. A header that cannot be sent is left out, with those after it.
    WWW(std::string url, std::string body, const HttpHeaders& headers);
    WWW(std::string url, const WWWForm& form);
    explicit WWW(std::unique_ptr<HttpRequest> prepared);

    // A request for a bundle, which is fetched only once for each version or hash. A checksum is the file's CRC-32.
    static WWW LoadFromCacheOrDownload(std::string url, std::string_view hash, uint32_t crc = NullCRC);
    static WWW LoadFromCacheOrDownload(std::string url, int version, uint32_t crc = NullCRC);

    static std::string EscapeURL(std::string_view text) { return std::string(text); }
    static std::string UnEscapeURL(std::string_view text) { return Http::Unescape(text); }
    static std::shared_ptr<const Picture> GetTextureFromURL() { return nullptr; }
    static std::string GetURL() { return {}; }
    // Both throw `std::logic_error`: they are not implemented.
    [[noreturn]] static void InitWWW();
    [[noreturn]] static void LoadImageIntoTexture();

    bool isDone() const { return mCached || mRequest->IsDone(); }
    const std::optional<std::string>& error() const { return mRequest->Error(); }
    const std::string& bytes() const { return mCached ? *mCached : mRequest->Body(); }
    std::string text() const;
    size_t size() const { return bytes().size(); }
    // Null when the answer is no picture.
    std::shared_ptr<const Picture> texture() const;
    std::shared_ptr<const Picture> textureNonReadable() const { return texture(); }
    // Null when the answer is no sound bundle. Throws `std::bad_cast` unless the request was made for one.
    std::unique_ptr<AssetBundle> assetBundle() const;

    float progress() const { return mCached ? 1 : mRequest->DownloadProgress(); }
    float uploadProgress() const { return mRequest->UploadProgress(); }
    size_t bytesDownloaded() const { return mRequest->Body().size(); }
    std::string url() const { return mRequest->Url(); }
    const HttpHeaders& responseHeaders() const { return mRequest->ResponseHeaders(); }
    const HttpRequest& request() const { return *mRequest; }

private:
    struct BundleSource {
        std::filesystem::path cacheFile;
        uint32_t crc;
    };

    WWW(std::string url, BundleSource bundle);

    std::unique_ptr<HttpRequest> mRequest;
    std::optional<BundleSource> mBundle;
    // With these bytes at hand the request is never sent.
    std::optional<std::string> mCached;
};

}  // namespace Brelvane
