#pragma once

#include "engine/base/DateTime.h"

// The web API's clock.
namespace Timef {

// For so many seconds a server's time is carried on by the local clock.
inline constexpr int UPDATE_SERVER_TIME = 300;

// Milliseconds since 1970. Until it is set, it takes the local clock to be nine hours ahead of universal time.
int64_t timestamp();
void SetTimestamp(int64_t milliseconds);
DateTime time();

// From seconds since 1970, of which there cannot be fewer than 0.
DateTime ToDateTime(double seconds);
int64_t ToTimestamp(DateTime date);

// The universal time of the first host in the settings "time_url_1" and "time_url_2" that tells it, or else the
// earliest date. It holds up the frame, and throws `std::runtime_error` when a connection fails.
DateTime GetServerTime();

}  // namespace Timef
