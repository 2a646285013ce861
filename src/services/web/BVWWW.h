#pragma once

#include <functional>
#include <string>

#include "engine/base/Json.h"
#include "engine/scene/Component.h"

class JSONObject;

// The client of the game's web API at the setting "api_url": encrypted JSON goes out, and a JSON object comes back.
class BVWWW final : public Component {
public:
    // The reply is null on failure.
    using Callback = std::function<void(bool success, const JSONObject* reply)>;

    static constexpr std::string_view pathPrefab = "Velloran/BVWWW";

    static BVWWW& instance();

    void SendVersion(Callback callback);
    // False, after telling the callback, when nothing could be sent. The busy indicator shows until the reply.
    bool Send(std::string_view path, Json::Map parameters, Callback callback);

    void OnCreate() override;

private:
    Routine GetTest(std::string path, std::string body, Callback callback);
};
