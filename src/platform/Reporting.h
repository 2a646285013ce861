#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The services that the game reports to. All three write to reports.log in the cache folder, which is kept small, and
// nothing leaves the machine. Their completions run before the call returns.

namespace Analytics {

enum class Status { Available, Unavailable };

constexpr std::string_view kLoginEvent = "login";

// Available when the log can be written.
void CheckDependencies(const std::function<void(Status)>& done);
// On until it is switched off.
void SetCollectionEnabled(bool enabled);
void LogEvent(std::string_view name);
// The latest events since the last call, oldest first.
std::vector<std::string> TakeEvents();

}  // namespace Analytics

namespace Attribution {

// Whoever hears what the service finds out.
class Receiver {
public:
    virtual void OnConversionData(std::string_view data) = 0;
    virtual void OnConversionDataFailed(std::string_view error) = 0;
    virtual void OnAppOpenAttribution(std::string_view result) = 0;
    virtual void OnAppOpenAttributionFailed(std::string_view error) = 0;
    virtual void OnInviteLinkGenerated(std::string_view link) = 0;
    virtual void OnStoreLinkGenerated(std::string_view link) = 0;

protected:
    ~Receiver() = default;
};

void SetDeveloperKey(std::string_view key);
// Tells the receiver, if there is one, that the install is organic; or of a failure, unless the key is the one set.
void Start(std::string_view key, Receiver* receiver);

}  // namespace Attribution

namespace Social {

bool IsInitialized();
void Initialize(const std::function<void()>& done);
void ActivateApp();

}  // namespace Social
