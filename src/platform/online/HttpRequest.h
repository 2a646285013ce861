#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"

using HttpHeaders = std::map<std::string, std::string, std::less<>>;

// One transfer over http or https, with its answer kept in memory. It moves on at the start of every frame, verifies
// certificates, gives up on a silent server, and is abandoned when it is destroyed.
class HttpRequest {
public:
    HttpRequest(std::string url, std::string method = "GET", std::optional<std::string> body = {});
    ~HttpRequest();

    // Throws `std::invalid_argument` for a name or a value that cannot stand in a header.
    void SetHeader(std::string_view name, std::string_view value);
    // For the whole transfer.
    void SetTimeout(TimeSpan limit);
    void Send();
    // Holds up the frame until the transfer is over.
    void Wait();

    bool IsDone() const;
    // None unless the transfer failed or the server answered with a status of 400 or more.
    const std::optional<std::string>& Error() const;
    // The transfer itself failed, whatever the server had said by then.
    bool IsNetworkError() const;
    bool HasTimedOut() const;
    // 0 without an answer.
    int Status() const;
    const std::string& Body() const;
    // By their names in upper case.
    const HttpHeaders& ResponseHeaders() const;
    // After redirections, the address that answered.
    std::string Url() const;
    // From 0 to 1. While the length is unknown they stay at 0.
    float DownloadProgress() const;
    float UploadProgress() const;

private:
    struct Transfer;
    class Pool;

    std::unique_ptr<Transfer> mTransfer;
};

namespace Http {

// "scheme://host:port" in lower case. Empty for anything but an http or https address.
std::string OriginOf(const std::string& url);
// Whether a request could get anywhere at all: a network is up, or the address is on this machine.
bool HasNetworkFor(const std::string& url);
// The universal time in a "Date" header.
std::optional<DateTime> ParseDate(const std::string& text);
// Undoes percent-encoding, and reads '+' as a blank.
std::string Unescape(std::string_view text);

}  // namespace Http
