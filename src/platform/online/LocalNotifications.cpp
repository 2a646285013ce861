/*
 * Keeps a timetable of notifications in a JSON file and shows those whose time has come through
 * libnotify. Scheduling and cancelling change the list in memory and then rewrite the whole file.
 * ShowDue takes the due entries off the timetable before it shows them, so one that the desktop
 * refuses is not tried again. Something has to call ShowDue, as nothing here waits for the time
 * itself.
 */
#include "platform/online/LocalNotifications.h"

#include <libnotify/notify.h>

#include <algorithm>
#include <optional>

#include "engine/base/Immortal.h"
#include "engine/base/Json.h"
#include "engine/base/Logging.h"
#include "platform/Files.h"
#include "platform/Owned.h"
#include "platform/Settings.h"
#include "platform/UserFolders.h"

namespace {

constexpr const char* kApplication = "Velloran";
constexpr const char* kIcon = "velloran";
// Far more than the few reminders that are ever due at once.
constexpr size_t kMostTimetableBytes = 64 << 10;

// Held in memory too, so that a disk that refuses the file cannot make a notification repeat.
struct Timetable {
    std::vector<LocalNotification> entries;
    std::filesystem::path file = File();

    static std::filesystem::path File() { return UserFolders::Data() / "notifications.json"; }

    Timetable() {
        const Json stored = Json::Parse(ReadRegularFile(file, kMostTimetableBytes).value_or(""));
        if (!stored.IsList()) return;
        for (const Json& entry : stored.AsList()) {
            // An entry whose time cannot be read is dropped, and is gone from the file after the
            // next save.
            const auto at = DateTime::Parse(entry["at"].ToText());
            if (at) entries.push_back({entry["title"].ToText(), entry["body"].ToText(), *at});
        }
    }

    void Save() const {
        Json::List list;
        for (const auto& [title, body, at] : entries) {
            list.push_back(Json::Map{{"title", title}, {"body", body}, {"at", at.ToString()}});
        }
        if (!WriteFileAtomically(file, Json(std::move(list)).Dump())) LogError("Cannot write the notifications");
    }
};

// That of the data folder in use, which a later launch in the same process may have changed.
Timetable& TheTimetable() {
    auto& timetable = Immortal<std::optional<Timetable>>();
    // The timetable is read from disk on first use and again when the data folder has changed.
    // Reading anew replaces the object, so a reference should not be kept beyond the current call.
    if (!timetable || timetable->file != Timetable::File()) timetable.emplace();
    return *timetable;
}

bool ShowOnDesktop(const LocalNotification& notification) {
    // Connects on first use only. A failed attempt is repeated with the next notification.
    if (!notify_is_initted() && !notify_init(kApplication)) return false;
    const Owned<NotifyNotification, g_object_unref> bubble(
        notify_notification_new(notification.title.c_str(), notification.body.c_str(), kIcon));
    return notify_notification_show(bubble.get(), nullptr);
}

}  // namespace

bool LocalNotifications::IsAvailable() {
    return Settings::GetBool("notifications");
}

void LocalNotifications::Schedule(LocalNotification notification) {
    // While notifications are switched off, a new one is discarded and not kept for later.
    if (!IsAvailable()) return;
    Timetable& timetable = TheTimetable();
    timetable.entries.push_back(std::move(notification));
    timetable.Save();
}

void LocalNotifications::CancelAll() {
    Timetable& timetable = TheTimetable();
    // Spares the disk a write when there is nothing to cancel.
    if (timetable.entries.empty()) return;
    timetable.entries.clear();
    timetable.Save();
}

std::vector<LocalNotification> LocalNotifications::Scheduled() {
    return TheTimetable().entries;
}

std::vector<LocalNotification> LocalNotifications::TakeDue() {
    Timetable& timetable = TheTimetable();
    // The time is taken once for both passes below. With a fresh reading in each, an entry falling
    // due in between would be erased without being returned.
    const auto isDue = [now = WallClock::Now()](const LocalNotification& entry) { return entry.at <= now; };
    std::vector<LocalNotification> due;
    std::ranges::copy_if(timetable.entries, std::back_inserter(due), isDue);
    if (std::erase_if(timetable.entries, isDue) > 0) timetable.Save();
    return due;
}

void LocalNotifications::ShowDue() {
    // Returning before TakeDue leaves due entries on the timetable, so they appear once
    // notifications are switched on again.
    if (!IsAvailable()) return;
    for (const LocalNotification& notification : TakeDue()) {
        if (!ShowOnDesktop(notification)) LogWarning("The desktop did not take a notification");
    }
}
