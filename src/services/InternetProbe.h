#pragma once

#include <functional>

#include "engine/scene/Routine.h"

// Finds out whether the address in the setting "probe_url" answers, and tells in a later frame. Without an address
// nothing needs the internet, and the answer is yes.
Routine checkInternetConnection(std::function<void(bool connected)> answer);
