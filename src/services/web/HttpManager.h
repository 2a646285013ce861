#pragma once

#include <deque>
#include <functional>

#include "engine/scene/Component.h"
#include "platform/online/HttpRequest.h"

class JSONObject;

// Sends web requests one at a time, in order, with the cookie that their server has set. It exists only while some are
// pending.
class HttpManager : public Component {
public:
    enum class HttpStatus {
        Ok = 200,
        BadRequest = 400,
        Forbidden = 403,
        NotFound = 404,
        ServerException = 500,
        Unknown = 9999,
        Timeout = 10000
    };
    enum class Method { Get, Post };
    using Fields = std::map<std::string, std::string>;
    // Bytes are missing after a time-out, and a text after any failure.
    using CallbackByte = std::function<void(HttpStatus, const std::optional<std::string>& data)>;
    using CallbackString = CallbackByte;

    // One request. What it carries decides how it is sent, whatever its method: an empty body is a bare GET, and
    // anything else a POST of the body or of the fields.
    struct HttpQueue {
        std::string url;
        Method method = Method::Post;
        std::optional<std::string> bytes = {};
        Fields param = {};
        Fields paramBytes = {};
        CallbackByte callBackByte = {};
        // Heard only without the other.
        CallbackString callBackString = {};
    };

    // In milliseconds of the wall clock.
    static constexpr int HttpTimeout = 40000;

    static HttpManager& Instance();
    static void Post(std::string url, std::string data, CallbackByte callback);
    static void Post(std::string url, Fields fields, CallbackByte callback);
    static void Get(std::string url, Fields fields, CallbackByte callback);
    static void Enqueue(HttpQueue request);

    virtual HttpHeaders GetHeader(const std::string& url) const;
    bool isLoading() const { return m_isLoading; }

private:
    void doRequest();
    Routine Download(HttpQueue request);

    std::deque<HttpQueue> m_downloadQueue;
    bool m_isLoading = false;
};

// The defaults of a web call that speaks JSON.
class JSON final : public HttpManager {
public:
    using CallbackJSON = std::function<void(HttpStatus, const JSONObject& data)>;
    using CallbackJSONDetail =
        std::function<void(HttpStatus, std::string_view text, std::string_view url, CallbackJSON)>;

    static inline bool useEncrypt = true;
    static inline bool userDummyData = false;
    static inline std::function<void(CallbackJSON)> retryFunction;
};
