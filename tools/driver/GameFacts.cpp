/*
 * Reads popups, indicator and guests from the game's own classes, and asks whether a guest manager
 * exists before using it, so that without one the count is 0.
 */
#include "tools/driver/GameFacts.h"

#include "scene/guests/GuestManager.h"
#include "ui/alerts/CommonIndicatorManager.h"
#include "ui/popups/PopupUI.h"

std::vector<std::string> GameFacts::Popups() {
    std::vector<std::string> names;
    for (const PopupUI* popup : PopupUI::popupStack()) names.emplace_back(NameOf(popup->popupType()));
    return names;
}

bool GameFacts::IsBusy() {
    return CommonIndicatorManager::IsShowIndicator();
}

int GameFacts::LiveGuests() {
    return GuestManager::HasInstance() ? static_cast<int>(GuestManager::Instance()->mListGuest.size()) : 0;
}
