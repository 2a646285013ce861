#pragma once

#include "engine/widgets/Sprite.h"
#include "ui/widgets/AlignTools.h"

// A number on a fixed row of digit sprites, without its leading zeros.
class SpriteNumber final : public Component {
public:
    static void Describe(Schema<SpriteNumber>& schema);

    void SetValue(int value);
    void SetAlpha(float alpha);

private:
    std::vector<Ref<AlignTools>> alignTools;
    // From the ones place on.
    std::vector<Ref<Sprite>> numberSprite;
    std::string imgName;
};
