/*
 * Fills in and starts a floating amount, using the widgets and tweens found on its node. SetSprite
 * has to come before SetLabel if the dollar sign is to be dropped, since the text is built once.
 * Likewise the start point is set before the animation is played.
 */
#include "scene/effects/GoldEffect.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tween.h"
#include "foundation/VLUtil.h"

REGISTER_COMPONENT(GoldEffect, Component);

namespace {

constexpr Vec2 kRise{0, 30};

}  // namespace

void GoldEffect::Describe(Schema<GoldEffect>& schema) {
    schema.Field("IsGold", &GoldEffect::IsGold);
    schema.Handler("DestroyObject", &GoldEffect::DestroyObject);
}

void GoldEffect::SetLabel(std::string_view text, bool notGold) {
    // The sign needs both conditions: a gold effect, and a caller that has not passed notGold.
    SetText(GetNode().GetBelow<Label>(), (IsGold && !notGold ? "$" : "") + std::string(text));
}

void GoldEffect::SetSprite(RewardType type) {
    ::SetSprite(GetNode().Get<Sprite>(), VLUtil::RewardTypetoIconName_Small(type, false));
    IsGold = false;
}

void GoldEffect::SetTweenPostion(Vec2 from) {
    if (auto* rise = GetNode().Get<TweenPosition>()) {
        rise->from = from;
        rise->to = from + kRise;
        // Puts the tween back at its start, so that the new path is taken from the beginning.
        rise->ResetToBeginning();
    }
}

void GoldEffect::PlayFowardAnimation() {
    if (auto* fade = GetNode().Get<TweenAlpha>()) fade->Restart();
    if (auto* rise = GetNode().Get<TweenPosition>()) rise->Restart();
}
