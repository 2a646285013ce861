/*
 * Carries out HTTP transfers with libcurl's multi interface, without a thread of its own. A
 * request collects its settings in a Transfer, and Send configures the handle and gives it to the
 * one shared Pool. The pool advances all transfers at the start of a frame, or from within Wait,
 * and libcurl calls back into the Transfer with headers and body. Finish then records the result,
 * which is what IsDone and the error queries look at.
 */
#include "platform/online/HttpRequest.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/Immortal.h"
#include "engine/base/Text.h"
#include "engine/scene/Engine.h"
#include "platform/Owned.h"

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kConnectSeconds = 45;
constexpr long kSilentSeconds = 60;
constexpr long kMostRedirections = 8;
constexpr int kFirstErrorStatus = 400;
constexpr int kWaitMilliseconds = 100;

// Printable ASCII without blanks or colons. The colon would end the name early, and bytes outside
// ASCII fail one of the two comparisons whether char is signed or not.
bool IsHeaderName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) { return c > ' ' && c < 127 && c != ':'; });
}

// A line break would start another header, and a null would cut the text short where it is passed
// on as a C string.
bool IsHeaderValue(std::string_view value) {
    return std::ranges::none_of(value, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

// One part of an address in lower case, or empty when the address cannot be parsed or lacks that
// part. Without flags the parser refuses an address that has no scheme. The port falls back to the
// scheme's own, so https without a port gives 443.
std::string UrlPart(const std::string& url, CURLUPart part) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    if (curl_url_get(parsed.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
    return ToLower(Owned<char, curl_free>(text).get());
}

}  // namespace

// Libcurl keeps raw pointers to this object and into its texts, so it must not move while a
// transfer runs; the request holds it on the heap for that. The handle is declared after the url,
// the upload and the headers, and is therefore destroyed before the data it points to.
struct HttpRequest::Transfer {
    std::string url;
    std::string method;
    std::optional<std::string> upload;
    Owned<curl_slist, curl_slist_free_all> headers;
    Owned<CURL, curl_easy_cleanup> handle;

    std::optional<CURLcode> result;
    std::optional<std::string> error;
    std::string body;
    HttpHeaders responseHeaders;

    // The option is passed through a variadic call that converts nothing, so the value must have
    // exactly the type that the option expects. That is why the numbers are long, as in 1L.
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(handle.get(), option, value);
    }

    // T has to be the type that libcurl writes for this info, since it stores through an untyped
    // pointer.
    template <class T>
    T Info(CURLINFO info) const {
        T value{};
        curl_easy_getinfo(handle.get(), info, &value);
        return value;
    }

    // A finished transfer gives 1 even if it failed. Libcurl reports an unknown length as -1,
    // which gives 0 here, as does an empty one.
    float Progress(CURLINFO done, CURLINFO total) const {
        if (result) return 1;
        const auto length = Info<curl_off_t>(total);
        return length > 0 ? static_cast<float>(Info<curl_off_t>(done)) / static_cast<float>(length) : 0;
    }

    // Keeps failures of the transfer apart from refusals by the server. A 404 leaves the result at
    // CURLE_OK and sets the error to "HTTP 404", so Error has a text while IsNetworkError is
    // false.
    void Finish(CURLcode code) {
        result = code;
        const long status = Info<long>(CURLINFO_RESPONSE_CODE);
        if (code != CURLE_OK) {
            error = curl_easy_strerror(code);
        } else if (status >= kFirstErrorStatus) {
            error = fmt::format("HTTP {}", status);
        }
    }

    static size_t OnBody(char* bytes, size_t, size_t count, void* transfer) {
        static_cast<Transfer*>(transfer)->body.append(bytes, count);
        // Any other number than the one received makes libcurl abort the transfer. The ignored
        // parameter is the item size, which is always 1.
        return count;
    }

    static size_t OnHeader(char* bytes, size_t, size_t count, void* transfer) {
        HttpHeaders& headers = static_cast<Transfer*>(transfer)->responseHeaders;
        const std::string_view line(bytes, count);
        if (line.starts_with("HTTP/")) {
            // What came before belongs to a redirection.
            headers.clear();
        } else if (const size_t colon = line.find(':'); colon != line.npos) {
            std::string name(line.substr(0, colon));
            // Upper case makes look-ups independent of the server's spelling: "Content-Type" is
            // found as "CONTENT-TYPE". A header that comes twice keeps its last value.
            for (char& c : name) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
            headers[name] = Trim(line.substr(colon + 1));
        }
        return count;
    }
};

// All running transfers.
class HttpRequest::Pool {
public:
    Pool() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        mMulti.reset(curl_multi_init());
        Engine::FrameStarted().Add([this] { Advance(); });
    }

    CURLM* Multi() const { return mMulti.get(); }

    void Advance() {
        int count = 0;
        curl_multi_perform(Multi(), &count);
        while (const CURLMsg* message = curl_multi_info_read(Multi(), &count)) {
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // The result has to be read before the handle is removed, because removal invalidates
            // the message.
            transfer->Finish(message->data.result);
            curl_multi_remove_handle(Multi(), transfer->handle.get());
        }
    }

private:
    Owned<CURLM, curl_multi_cleanup> mMulti;
};

HttpRequest::HttpRequest(std::string url, std::string method, std::optional<std::string> body)
    : mTransfer(std::make_unique<Transfer>()) {
    // The pool sets the library up.
    Immortal<Pool>();
    mTransfer->url = std::move(url);
    mTransfer->method = std::move(method);
    mTransfer->upload = std::move(body);
    mTransfer->handle.reset(curl_easy_init());
}

HttpRequest::~HttpRequest() {
    // The handle must leave the pool before it is cleaned up with the Transfer. For one that was
    // never added, or has already been removed, this does nothing.
    curl_multi_remove_handle(Immortal<Pool>().Multi(), mTransfer->handle.get());
}

void HttpRequest::SetHeader(std::string_view name, std::string_view value) {
    // The value may be a credential, and the message may be logged.
    if (!IsHeaderName(name)) throw std::invalid_argument("A header's name contains invalid characters");
    if (!IsHeaderValue(value)) throw std::invalid_argument(fmt::format("The header {} has an invalid value", name));
    auto& headers = mTransfer->headers;
    headers.reset(curl_slist_append(headers.release(), fmt::format("{}: {}", name, value).c_str()));
}

void HttpRequest::SetTimeout(TimeSpan limit) {
    // Whole milliseconds, rounded down. Libcurl takes 0 as no limit.
    mTransfer->Set(CURLOPT_TIMEOUT_MS, static_cast<long>(limit.Ticks() / (TimeSpan::kTicksPerSecond / 1000)));
}

void HttpRequest::Send() {
    Transfer& transfer = *mTransfer;
    // The library would guess a scheme for an address without one.
    if (Http::OriginOf(transfer.url).empty()) return transfer.Finish(CURLE_URL_MALFORMAT);

    transfer.Set(CURLOPT_PRIVATE, &transfer);
    transfer.Set(CURLOPT_URL, transfer.url.c_str());
    transfer.Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    // Holds redirections to the same two schemes, so a server cannot send the request on to
    // another protocol.
    transfer.Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    transfer.Set(CURLOPT_FOLLOWLOCATION, 1L);
    transfer.Set(CURLOPT_MAXREDIRS, kMostRedirections);
    transfer.Set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // Together with the next option: less than one byte a second for 60 seconds ends the transfer
    // as timed out. A slow download that keeps moving is not cut off.
    transfer.Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    transfer.Set(CURLOPT_LOW_SPEED_TIME, kSilentSeconds);
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    transfer.Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise abandoning a transfer waits for its name look-up.
    transfer.Set(CURLOPT_QUICK_EXIT, 1L);
    // The list is handed over as it stands, so SetHeader belongs before Send.
    transfer.Set(CURLOPT_HTTPHEADER, transfer.headers.get());
    transfer.Set(CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    transfer.Set(CURLOPT_WRITEDATA, &transfer);
    transfer.Set(CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    transfer.Set(CURLOPT_HEADERDATA, &transfer);

    if (transfer.method == "HEAD") {
        transfer.Set(CURLOPT_NOBODY, 1L);
    } else if (transfer.method != "GET" || transfer.upload) {
        // Anything but HEAD and a plain GET is sent as a POST with a body, if only an empty one,
        // and is then renamed. A PUT without a body thus sends a length of 0, and a GET with a
        // body keeps its name.
        if (!transfer.upload) transfer.upload.emplace();
        transfer.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.upload->size()));
        // Libcurl does not copy these bytes, so the upload must stay unchanged until the transfer
        // is over.
        transfer.Set(CURLOPT_POSTFIELDS, transfer.upload->data());
        if (transfer.method != "POST") transfer.Set(CURLOPT_CUSTOMREQUEST, transfer.method.c_str());
    }
    if (curl_multi_add_handle(Immortal<Pool>().Multi(), transfer.handle.get()) != CURLM_OK) {
        // The pool will never report on a handle it did not take, so the request is finished here;
        // otherwise Wait would not return.
        transfer.Finish(CURLE_FAILED_INIT);
    }
}

// Needs Send first, since nothing else leads to a result. Each round advances every transfer in
// the pool, not just this one, and the poll sleeps for up to 100 milliseconds unless there is
// activity sooner.
void HttpRequest::Wait() {
    Pool& pool = Immortal<Pool>();
    for (pool.Advance(); !IsDone(); pool.Advance())
        curl_multi_poll(pool.Multi(), nullptr, 0, kWaitMilliseconds, nullptr);
}

bool HttpRequest::IsDone() const {
    return mTransfer->result.has_value();
}

const std::optional<std::string>& HttpRequest::Error() const {
    return mTransfer->error;
}

bool HttpRequest::IsNetworkError() const {
    // A transfer that is still running counts as no error.
    return mTransfer->result.value_or(CURLE_OK) != CURLE_OK;
}

bool HttpRequest::HasTimedOut() const {
    // Also true when connecting took too long or the server fell silent, not just for the limit of
    // SetTimeout.
    return mTransfer->result == CURLE_OPERATION_TIMEDOUT;
}

int HttpRequest::Status() const {
    return static_cast<int>(mTransfer->Info<long>(CURLINFO_RESPONSE_CODE));
}

const std::string& HttpRequest::Body() const {
    return mTransfer->body;
}

const HttpHeaders& HttpRequest::ResponseHeaders() const {
    return mTransfer->responseHeaders;
}

std::string HttpRequest::Url() const {
    const char* answered = mTransfer->Info<const char*>(CURLINFO_EFFECTIVE_URL);
    return answered && *answered ? answered : mTransfer->url;
}

float HttpRequest::DownloadProgress() const {
    return mTransfer->Progress(CURLINFO_SIZE_DOWNLOAD_T, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
}

float HttpRequest::UploadProgress() const {
    return mTransfer->Progress(CURLINFO_SIZE_UPLOAD_T, CURLINFO_CONTENT_LENGTH_UPLOAD_T);
}

std::string Http::OriginOf(const std::string& url) {
    const std::string scheme = UrlPart(url, CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return {};
    return fmt::format("{}://{}:{}", scheme, UrlPart(url, CURLUPART_HOST), UrlPart(url, CURLUPART_PORT));
}

bool Http::HasNetworkFor(const std::string& url) {
    const std::string host = UrlPart(url, CURLUPART_HOST);
    if (host == "localhost" || host == "127.0.0.1" || host == "[::1]") return true;

    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const Owned<ifaddrs, freeifaddrs> interfaces(first);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // One running interface besides loopback is enough. It does not tell whether the host can
        // be reached.
        if ((entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK)) return true;
    }
    return false;
}

std::optional<DateTime> Http::ParseDate(const std::string& text) {
    const time_t seconds = curl_getdate(text.c_str(), nullptr);
    // Libcurl gives -1 for a text it cannot read. Dates before 1970 are negative too and come out
    // as none.
    if (seconds < 0) return std::nullopt;
    return DateTime::From(1970, 1, 1)->AddSeconds(static_cast<double>(seconds));
}

std::string Http::Unescape(std::string_view text) {
    // Has to come before the decoding, so that an encoded plus survives: "a+b%2Bc" becomes "a
    // b+c".
    const std::string escaped = Replace(text, "+", " ");
    int length = 0;
    const Owned<char, curl_free> plain(
        curl_easy_unescape(nullptr, escaped.c_str(), static_cast<int>(escaped.size()), &length));
    // The length is given because the decoded text may itself contain a null.
    return {plain.get(), static_cast<size_t>(length)};
}
