#pragma once

#include "engine/scene/Node.h"

// A black cover for the background that lasts from scene to scene.
class BackGroundCamera final : public Component {
public:
    static void Describe(Schema<BackGroundCamera>& schema);

    // Made on first use, with the cover off.
    static BackGroundCamera* Instance();

    void ShowBackGround() { SetActive(blackObj, false); }
    void HideBackGround() { SetActive(blackObj, true); }

private:
    Ref<Node> blackObj;
};
