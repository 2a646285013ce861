/*
 * Sends one HEAD request and waits for it frame by frame, so the game keeps running meanwhile.
 */
#include "services/InternetProbe.h"

#include "platform/Settings.h"
#include "platform/online/HttpRequest.h"

namespace {

constexpr double kTimeoutSeconds = 5;
constexpr int kStatusOk = 200;

}  // namespace

Routine checkInternetConnection(std::function<void(bool connected)> answer) {
    co_await NextFrame{};
    bool connected = true;
    if (const std::string url = Settings::GetString("probe_url"); !url.empty()) {
        HttpRequest request(url, "HEAD");
        request.SetTimeout(TimeSpan::FromSeconds(kTimeoutSeconds));
        request.Send();
        while (!request.IsDone()) co_await NextFrame{};
        // Only a status of exactly 200 counts: a 204 reports no connection, as does an error.
        connected = !request.Error() && request.Status() == kStatusOk;
    }
    answer(connected);
}
