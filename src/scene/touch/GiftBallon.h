#pragma once

#include "engine/scene/Node.h"

class Collider;
class GoldEffect;
class Layout;
class Skeleton;
class TweenPosition;

// In lower case the names are those of the skins.
enum class BallonType { Normal, Rare, None };
ENUM_NAMES(BallonType, "Normal", "Rare", "None");

// The balloon that floats by with a gift. A normal one pays when it is tapped, a rare one after an ad.
class GiftBallon final : public Component {
public:
    enum class AnimationState { Enter, Stay, End, None };

    static void Describe(Schema<GiftBallon>& schema);

    // Sends a balloon off. When it has gone it asks the HUD for the next.
    void SettingSkeleton(BallonType type);
    AnimationState State() const { return mstate; }
    void SetState(AnimationState state);
    void Click_Ballon();

private:
    void Fly(const Node& from, const Node& to, float seconds, AnimationState then);
    void StayInvoke();
    void GetReward(BallonType type);
    void GetNormalReward();
    void GetRareReward();
    void CreateEffectReward();
    void ActiveGoldLabelEffect(int64_t value);
    void ReceiveRewardState();

    AnimationState mstate = AnimationState::None;
    BallonType mType = BallonType::None;
    Ref<Node> mStartPosition;
    Ref<Node> mStopPosition;
    Ref<Node> mEndPosition;
    Ref<TweenPosition> mTweenTransform;
    Ref<Skeleton> mBallonSkeleton;
    const Layout* mRewardTemplate = nullptr;
    Ref<Collider> mTriggerContainer;
    Ref<GoldEffect> mGoldLabelEffect;
};
