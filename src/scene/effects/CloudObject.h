#pragma once

#include "engine/scene/Node.h"

class Sprite;

// A cloud that drifts to the right and comes round again.
class CloudObject final : public Component {
public:
    // The half of the sky that its parent stands in the middle of.
    enum class CloudPosition { Left, Right };

    static void Describe(Schema<CloudObject>& schema);

    void Start() override;
    void Update() override;

private:
    CloudPosition getPostiontype = CloudPosition::Left;
    // The width of half the sky.
    float bgmove_x = 1292;
    // In world units a second.
    float CloudSpeed = 0;
    Ref<Sprite> mCloudSprite;
    float MinX = 0;
    float MaxX = 0;
};
ENUM_NAMES(CloudObject::CloudPosition, "Left", "Right");
