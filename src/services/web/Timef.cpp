#include "services/web/Timef.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Settings.h"
#include "platform/online/HttpRequest.h"

namespace {

constexpr int64_t kMillisecondsBefore1970 = 62'135'596'800'000;
constexpr int64_t kNineHours = 32'400'000;
constexpr int kStatusOk = 200;
constexpr double kTimeoutSeconds = 10;

int64_t timeSyncPrefix = -kMillisecondsBefore1970 - kNineHours;
DateTime m_serverTime;
DateTime m_lastUpdateTime;

int64_t Milliseconds(DateTime date) {
    return date.Ticks() / (TimeSpan::kTicksPerSecond / 1000);
}

std::optional<DateTime> AskForDate(const std::string& url) {
    if (url.empty() || !Http::HasNetworkFor(url)) return std::nullopt;
    HttpRequest request(url);
    request.SetTimeout(TimeSpan::FromSeconds(kTimeoutSeconds));
    request.Send();
    request.Wait();
    if (request.IsNetworkError()) throw std::runtime_error(*request.Error());

    const auto date = request.ResponseHeaders().find("DATE");
    if (request.Status() != kStatusOk || date == request.ResponseHeaders().end()) return std::nullopt;
    return Http::ParseDate(date->second);
}

}  // namespace

int64_t Timef::timestamp() {
    return ToTimestamp(WallClock::Now());
}

void Timef::SetTimestamp(int64_t milliseconds) {
    timeSyncPrefix = milliseconds - Milliseconds(WallClock::Now());
}

DateTime Timef::time() {
    const int64_t wholeSeconds = timestamp() / 1000;
    return ToDateTime(static_cast<double>(wholeSeconds));
}

DateTime Timef::ToDateTime(double seconds) {
    return DateTime::From(1970, 1, 1)->AddSeconds(std::max(seconds, 0.0));
}

int64_t Timef::ToTimestamp(DateTime date) {
    return Milliseconds(date) + timeSyncPrefix;
}

DateTime Timef::GetServerTime() {
    const TimeSpan passed = WallClock::Now() - m_lastUpdateTime;
    if (passed >= TimeSpan() && passed.TotalSeconds() < UPDATE_SERVER_TIME) return m_serverTime + passed;

    for (const char* setting : {"time_url_1", "time_url_2"}) {
        if (const auto date = AskForDate(Settings::GetString(setting))) {
            m_lastUpdateTime = WallClock::Now();
            return m_serverTime = *date;
        }
    }
    return {};
}
