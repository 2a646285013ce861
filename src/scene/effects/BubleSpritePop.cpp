/*
 * Chooses which pictures of a bubble are visible, moves the bubble and takes it away. A guest's
 * bubble starts its own removal timer when shown, while a gold or diamond bubble stays until its
 * bobs are counted out or its reward is collected. The type and emotion pictures are found by enum
 * value, so their order in the layout has to match the enums.
 */
#include "scene/effects/BubleSpritePop.h"

#include "engine/base/Logging.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tween.h"

REGISTER_COMPONENT(BubleSpritePop, Component);

namespace {

constexpr float kWishSeconds = 3;
constexpr float kEmotionSeconds = 2;
constexpr int kBobs = 8;
constexpr int kNone = -1;

// Returns the sprite that is left showing, if any.
Sprite* ShowOnly(const std::vector<Ref<Sprite>>& sprites, int index, SortingLayer layer, int order) {
    // The signed size lets kNone, or an index past the end, simply mean that nothing is shown and
    // the whole list is hidden.
    Sprite* shown = index >= 0 && index < std::ssize(sprites) ? sprites[index].Get() : nullptr;
    for (Sprite* sprite : sprites) SetActive(sprite, sprite == shown);
    SetSorting(shown, layer, order);
    return shown;
}

}  // namespace

void BubleSpritePop::Describe(Schema<BubleSpritePop>& schema) {
    schema.Field("TypeBubble", &BubleSpritePop::TypeBubble);
    schema.Field("emotions", &BubleSpritePop::emotions);
    schema.Field("GoodOrBad", &BubleSpritePop::GoodOrBad);
    schema.Field("mpostion", &BubleSpritePop::mpostion);
    schema.Field("value", &BubleSpritePop::value);
    schema.Handler("AnimationCheck", &BubleSpritePop::AnimationCheck);
    schema.Handler("RewardTouchGold", &BubleSpritePop::RewardTouchGold);
    schema.Handler("DeActiveGoodOrBad", &BubleSpritePop::DeActiveGoodOrBad);
}

void BubleSpritePop::ShowEmotion(BubblePopType kind, SortingLayer layer, int order) {
    // Default has no emotion picture, hence the shift by one: Pick (1) takes picture 0, Gold (5)
    // picture 4, and Default gives -1, which hides them all.
    ShowOnly(emotions, static_cast<int>(kind) - 1, layer, order);
    ShowOnly(TypeBubble, kNone, layer, order);
}

void BubleSpritePop::ShowTypeBubble(SortingLayer layer, int order, BuildingType type, BubblePopType kind) {
    using enum BubblePopType;
    if (kind == Out) {
        ShowEmotion(kind, layer, order);
    } else if (kind != Gold) {
        // Gold skips both branches, so the pictures stay as they were.
        ShowOnly(TypeBubble, static_cast<int>(type), layer, order);
        ShowOnly(emotions, kNone, layer, order);
    }
    if (kind == Pick || kind == FailEnter) {
        const Sprite* mark = ShowOnly(GoodOrBad, kind == Pick ? 0 : 1, layer, order);
        // The mark is null when the list is too short, and then there is no hop.
        if (auto* hop = mark ? mark->GetNode().Get<TweenPosition>() : nullptr) hop->PlayForward();
    }
    DestroyNodeAfter(kind == Default ? kWishSeconds : kEmotionSeconds);
}

void BubleSpritePop::ShowGold(SortingLayer layer, int order, BubblePopType kind, Action collected) {
    ShowEmotion(kind, layer, order);
    if (mpostion) {
        // The bob starts from wherever the node stands now, so the bubble must be placed before
        // this call.
        mpostion->from = GetNode().Position();
        mpostion->to = mpostion->from + Vec2{0, value};
        mpostion->style = TweenStyle::PingPong;
        mpostion->SetEnabled(true);
    }
    // An empty action leaves an earlier one in place.
    if (collected) mCallbackGoldPop = std::move(collected);
}

void BubleSpritePop::ShowDia(SortingLayer layer, int order, BubblePopType kind, Action collected) {
    ShowGold(layer, order, kind, std::move(collected));
}

void BubleSpritePop::AnimationCheck() {
    // Counts even without a tween. Odd calls send the bubble back and even ones forward, so calls
    // 1 to 7 alternate and the eighth destroys it.
    if (++count == kBobs) return DestroyEffect();
    if (!mpostion) return;
    if (count % 2 == 1) {
        mpostion->PlayReverse();
    } else {
        mpostion->PlayForward();
    }
}

void BubleSpritePop::RewardTouchGold() {
    LogInfo("Reward Gold ");
    // The action is a member of this component, so it runs before the node is destroyed.
    Run(mCallbackGoldPop);
    DestroyEffect();
}

void BubleSpritePop::DeActiveGoodOrBad() {
    for (Sprite* mark : GoodOrBad) {
        // Stops at the first visible mark; ShowOnly never leaves more than one showing.
        if (IsActive(mark)) return SetActive(mark, false);
    }
}
