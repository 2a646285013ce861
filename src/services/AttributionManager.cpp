/*
 * Starts the attribution service with the key from the settings and logs its answers. There are
 * two ways in: AttributionManager registers itself as the receiver, while AttributionObject
 * registers one found in the scene. Both go through StartService.
 */
#include "services/AttributionManager.h"

#include "engine/base/Format.h"
#include "engine/base/Logging.h"
#include "engine/layout/Schema.h"
#include "platform/Desktop.h"
#include "platform/Settings.h"
#include "platform/online/HttpRequest.h"

REGISTER_COMPONENT(AttributionManager, Component);
REGISTER_COMPONENT(AttributionObject, Component);

namespace {

void StartService(Attribution::Receiver* receiver) {
    const std::string key = Settings::GetString("attribution_key");
    // The key is set before the start, which is given the same key.
    Attribution::SetDeveloperKey(key);
    Attribution::Start(key, receiver);
}

void LogCallback(std::string_view callback, std::string_view text) {
    LogInfo(Format("{0}: {1}", callback, text));
}

}  // namespace

void AttributionManager::OnCreate() {
    // The service holds this object as its receiver, so it has to survive a change of scene.
    GetNode().KeepAcrossScenes();
}

void AttributionManager::Start() {
    StartService(this);
}

void AttributionManager::OnConversionData(std::string_view data) {
    LogCallback("Conversion data", data);
    // Any text containing "Non" counts as a non-organic install, everything else as organic.
    LogCallback("Conversion data", data.find("Non") != data.npos ? "Non-Organic Install" : "Organic Install");
}

void AttributionManager::OnConversionDataFailed(std::string_view error) {
    LogCallback("Conversion data failed", error);
}

void AttributionManager::OnAppOpenAttribution(std::string_view result) {
    LogCallback("App-open attribution", result);
}

void AttributionManager::OnAppOpenAttributionFailed(std::string_view error) {
    LogCallback("App-open attribution failed", error);
}

void AttributionManager::OnInviteLinkGenerated(std::string_view link) {
    LogCallback("Invite link", link);
}

void AttributionManager::OnStoreLinkGenerated(std::string_view link) {
    LogCallback("Store link", link);
    // A link without a web origin is logged but not opened.
    if (!Http::OriginOf(std::string(link)).empty()) Desktop::OpenLink(link);
}

void AttributionObject::Start() {
    const Node* callbacks = Node::Root().Find("AttributionTrackerCallbacks");
    // The service starts even if the node or its receiver is missing, then with a null receiver.
    StartService(callbacks ? callbacks->Get<Attribution::Receiver>() : nullptr);
}
