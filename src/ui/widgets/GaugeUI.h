#pragma once

#include "engine/scene/Node.h"

class Sprite;
class TweenPosition;

// Holds the fill of a gauge for whoever drives it.
class GaugeUI final : public Component {
public:
    static void Describe(Schema<GaugeUI>& schema);

    Ref<Sprite> Fill;
};

// A gauge whose fill keeps up with a moving marker.
class GaugeUpgrade final : public Component {
public:
    static void Describe(Schema<GaugeUpgrade>& schema);

    void LateUpdate() override;

private:
    Ref<TweenPosition> MoveCircle;
    Ref<Sprite> FillSprite;
};
