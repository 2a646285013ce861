#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"

// A message for a player who is away.
struct LocalNotification {
    std::string title;
    std::string body;
    DateTime at;
};

// The schedule of the game's notifications, kept in notifications.json in the data folder.
namespace LocalNotifications {

// The setting "notifications". Without the service nothing is scheduled.
bool IsAvailable();
void Schedule(LocalNotification notification);
void CancelAll();
// In the order in which they were scheduled.
std::vector<LocalNotification> Scheduled();
// Takes those whose time has come off the schedule.
std::vector<LocalNotification> TakeDue();
// Takes them and shows them on the desktop.
void ShowDue();

}  // namespace LocalNotifications
