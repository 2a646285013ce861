#include "services/web/HttpManager.h"

#include "engine/base/Logging.h"
#include "engine/scene/Node.h"
#include "foundation/PrefsManager.h"
#include "platform/ProtectedStore.h"
#include "services/web/WWW.h"
#include "services/web/WWWForm.h"

namespace {

using HttpStatus = HttpManager::HttpStatus;

constexpr std::string_view kCookieOrigin = "CookieOrigin";

Ref<HttpManager> m_instance;

bool HasCookieFor(const std::string& url) {
    const std::string origin = Http::OriginOf(url);
    return PrefsManager::isValidCookieInfo() && !origin.empty() && origin == ProtectedStore::Get(kCookieOrigin);
}

void KeepCookie(const Brelvane::WWW& www) {
    const auto cookie = www.responseHeaders().find("SET-COOKIE");
    if (cookie == www.responseHeaders().end()) return;
    // In this order, no interruption leaves a cookie paired with another's origin.
    ProtectedStore::Delete(kCookieOrigin);
    PrefsManager::SetCookieInfo(cookie->second);
    ProtectedStore::Set(kCookieOrigin, Http::OriginOf(www.url()));
}

Brelvane::WWW Send(const HttpManager::HttpQueue& request, const HttpHeaders& headers) {
    if (request.bytes) {
        return request.bytes->empty() ? Brelvane::WWW(request.url)
                                      : Brelvane::WWW(request.url, *request.bytes, headers);
    }
    WWWForm form;
    for (const auto& [name, bytes] : request.paramBytes) form.AddBinaryData(name, bytes);
    for (const auto& [name, text] : request.param) form.AddField(name, text);
    LogInfo("Sending a form to " + Http::OriginOf(request.url));
    return Brelvane::WWW(request.url, form.Body(), headers);
}

HttpStatus StatusOf(const HttpRequest& request) {
    using enum HttpManager::HttpStatus;
    if (!request.IsDone() || request.HasTimedOut()) return Timeout;
    if (!request.Error()) return Ok;
    for (const HttpStatus named : {BadRequest, Forbidden, NotFound, ServerException}) {
        if (request.Status() == static_cast<int>(named)) return named;
    }
    return Unknown;
}

}  // namespace

HttpManager& HttpManager::Instance() {
    if (!m_instance) {
        Node& node = Node::Create("HttpManager");
        node.KeepAcrossScenes();
        m_instance = &node.Add<HttpManager>();
    }
    return *m_instance;
}

void HttpManager::Post(std::string url, std::string data, CallbackByte callback) {
    Enqueue({.url = std::move(url), .bytes = std::move(data), .callBackByte = std::move(callback)});
}

void HttpManager::Post(std::string url, Fields fields, CallbackByte callback) {
    Enqueue({.url = std::move(url), .param = std::move(fields), .callBackByte = std::move(callback)});
}

void HttpManager::Get(std::string url, Fields fields, CallbackByte callback) {
    Enqueue({.url = std::move(url),
             .method = Method::Get,
             .param = std::move(fields),
             .callBackByte = std::move(callback)});
}

void HttpManager::Enqueue(HttpQueue request) {
    HttpManager& manager = Instance();
    manager.m_downloadQueue.push_back(std::move(request));
    manager.doRequest();
}

HttpHeaders HttpManager::GetHeader(const std::string& url) const {
    HttpHeaders headers{{"Content-Type", "application/json"}};
    if (HasCookieFor(url)) headers["COOKIE"] = PrefsManager::GetCookieInfo();
    return headers;
}

void HttpManager::doRequest() {
    if (m_isLoading) return;
    if (m_downloadQueue.empty()) return GetNode().Destroy();
    m_isLoading = true;
    HttpQueue next = std::move(m_downloadQueue.front());
    m_downloadQueue.pop_front();
    StartRoutine(Download(std::move(next)));
}

Routine HttpManager::Download(HttpQueue request) {
    const DateTime deadline = WallClock::Now().AddSeconds(HttpTimeout / 1000.0);
    const Brelvane::WWW www = Send(request, GetHeader(request.url));
    do {
        co_await NextFrame{};
    } while (!www.isDone() && WallClock::Now() <= deadline);

    const HttpStatus status = StatusOf(www.request());
    if (status == HttpStatus::Ok) KeepCookie(www);
    if (request.callBackByte) {
        request.callBackByte(status, status == HttpStatus::Timeout ? std::nullopt : std::optional(www.bytes()));
    } else if (request.callBackString) {
        request.callBackString(status, status == HttpStatus::Ok ? std::optional(www.text()) : std::nullopt);
    }
    m_isLoading = false;
    doRequest();
}
