#pragma once

#include "engine/scene/Node.h"

enum class RewardType;

// An amount that floats up and fades. Its node carries the two tweens and the icon, and its first child the label.
class GoldEffect final : public Component {
public:
    static void Describe(Schema<GoldEffect>& schema);

    // Gold gets a dollar sign.
    void SetLabel(std::string_view text, bool notGold = false);
    // With an icon there is no dollar sign any more.
    void SetSprite(RewardType type);
    // Where the rise begins.
    void SetTweenPostion(Vec2 from);
    void PlayFowardAnimation();
    void DestroyObject() { GetNode().Destroy(); }

private:
    bool IsGold = true;
};
