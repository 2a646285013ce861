#pragma once

#include "engine/render/Camera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "world/buildings/BuildingTypes.h"

// A clock in the world, whose day lasts one real hour.
class LocalTimeObject final : public Component {
public:
    static void Describe(Schema<LocalTimeObject>& schema);

    void Start() override;
    void Update() override;

    Time12Hour Noon = Time12Hour::AM;

private:
    void AMPMSetting(bool isAM);

    Ref<Label> mText;
    Ref<Sprite> AmSprite;
    Ref<Sprite> PmSprite;
    Ref<ColorFilter> mFilter;
    // Real seconds into the day.
    float mTime = 0;
};
