#include "tools/driver/GameFacts.h"

std::vector<std::string> GameFacts::Popups() {
    // TODO(PopupUI): the type names of the popup stack, oldest first
    return {};
}

bool GameFacts::IsBusy() {
    // TODO(CommonIndicatorManager): whether the busy indicator shows
    return false;
}

int GameFacts::LiveGuests() {
    // TODO(GuestManager): the number of live guests, 0 outside the game scene
    return 0;
}
