#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "world/buildings/BuildingTypes.h"

class Sprite;
class TweenPosition;

enum class BubblePopType { Default, Pick, Worry, FailEnter, Out, Gold, Dia };
ENUM_NAMES(BubblePopType, "Default", "Pick", "Worry", "FailEnter", "Out", "Gold", "Dia");

// The speech bubble over a guest or a landscape.
class BubleSpritePop final : public Component {
public:
    static void Describe(Schema<BubleSpritePop>& schema);

    // A guest's bubble, which goes by itself.
    void ShowTypeBubble(SortingLayer layer, int order, BuildingType type, BubblePopType kind);
    // A landscape's bubble, which bobs until it is removed.
    void ShowGold(SortingLayer layer, int order, BubblePopType kind, Action collected = {});
    void ShowDia(SortingLayer layer, int order, BubblePopType kind, Action collected = {});
    void DestroyEffect() { GetNode().Destroy(); }

    // For the end of a bob: bobs back, and after a few of them removes the bubble.
    void AnimationCheck();
    void RewardTouchGold();
    void DeActiveGoodOrBad();

private:
    void ShowEmotion(BubblePopType kind, SortingLayer layer, int order);

    std::vector<Ref<Sprite>> TypeBubble;
    // One for each kind from `Pick` on.
    std::vector<Ref<Sprite>> emotions;
    // The good mark, then the bad one.
    std::vector<Ref<Sprite>> GoodOrBad;
    Ref<TweenPosition> mpostion;
    // The height of the bob.
    float value = 30;
    int count = 0;
    Action mCallbackGoldPop;
};
