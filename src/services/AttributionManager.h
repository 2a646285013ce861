#pragma once

#include "foundation/UI_Singleton.h"
#include "platform/Reporting.h"

// Starts the install-attribution service and logs what it finds out.
class AttributionManager final : public UI_Singleton<AttributionManager>, public Attribution::Receiver {
public:
    void OnCreate() override;
    void Start() override;

    void OnConversionData(std::string_view data) override;
    void OnConversionDataFailed(std::string_view error) override;
    void OnAppOpenAttribution(std::string_view result) override;
    void OnAppOpenAttributionFailed(std::string_view error) override;
    void OnInviteLinkGenerated(std::string_view link) override;
    // Opens it, if it is a web link.
    void OnStoreLinkGenerated(std::string_view link) override;
};

// Starts the same service for whatever receiver the scene's node "AttributionTrackerCallbacks" carries.
class AttributionObject final : public Component {
public:
    void Start() override;
};
