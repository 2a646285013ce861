/*
 * Places one reward box on the floor, waits for its tap, pays the reward and removes the box.
 * Setting picks the spot and starts the appear animation, whose end makes the box tappable.
 * Click_Box then plays the touch animation, pays, shows the gain and runs the callback, while the
 * node lives on until that animation completes.
 */
#include "screens/progress/office/MyRewardCell.h"

#include "engine/base/Logging.h"
#include "engine/base/Random.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "foundation/Util.h"
#include "foundation/VLUtil.h"
#include "scene/effects/GoldEffect.h"
#include "ui/sound/SoundController.h"
#include "world/office/MyOfficeBoxAwardManager.h"

REGISTER_COMPONENT(MyRewardCell, Component);

void MyRewardCell::Describe(Schema<MyRewardCell>& schema) {
    schema.Field("mAnim", &MyRewardCell::mAnim);
    schema.Field("mPrefabWealtEffect", &MyRewardCell::mPrefabWealtEffect);
    schema.Handler("Click_Box", &MyRewardCell::Click_Box);
}

void MyRewardCell::Setting(const MyOfficeBox& box, int sortingOrder, Action callback) {
    constexpr float kLowerMargin = 5;
    constexpr float kDepthRange = 10;
    mOfficeBox = box;
    // Returning here leaves the callback unset and the box deaf to taps, since TouchAvail is still
    // false.
    if (!box.IsCreateBox()) return;
    mCallback = std::move(callback);

    const Vec2 half = GetNode().Parent()->Size() / 2.0f;
    const float lowest = kLowerMargin - half.y;
    const Vec2 place{GameRandom().Range(-half.x, half.x), GameRandom().Range(lowest, half.y)};
    // With a parent 400 high, y runs from -195 to 200. A box at 200 adds 0 to the sorting order,
    // one at 2.5 adds 5 and one at -195 adds 10.
    GetNode().SetPosition(place);
    // Lower boxes are nearer.
    AppearAnimation(sortingOrder + RoundToInt(Ratio(place.y - half.y, lowest - half.y) * kDepthRange));
}

void MyRewardCell::AppearAnimation(int sort) {
    if (!mAnim) return;
    mAnim->SetSortingOrder(sort);
    SetActive(mAnim, true);
    mAnim->Play("appear", false);
    mAnim->Queue("idle", true);
    mAnim->Signalled.Add(this, [](std::string_view event) {
        if (event == "sound") SoundController::Instance().Effect_Stamp();
    });
    mAnim->Completed.Add(this, [this](std::string_view animation) {
        if (animation == "appear") TouchAvail = true;
        if (animation == "touch") GetNode().Destroy();
    });
}

void MyRewardCell::Click_Box() {
    LogInfo("Click Reward Box");
    // The exchange clears the flag as it reads it, so a box pays once however often it is tapped.
    // The flag is set only by the skeleton's own signal, which is why TouchAnimation can use mAnim
    // unchecked.
    if (!std::exchange(TouchAvail, false)) return LogInfo("TouchAvail is fals");
    TouchAnimation();
    const auto results = VLUtil::ReceiveRewardPool(mOfficeBox.RewardData);
    MyOfficeBoxAwardManager::Instance().OnReward();
    RewardEffect(results);
    Run(mCallback);
}

void MyRewardCell::TouchAnimation() {
    mAnim->Play("touch", false);
    SoundController::Instance().Effect_Rerward_double();
}

void MyRewardCell::RewardEffect(const std::vector<RewardResult>& results) {
    constexpr Vec2 kAboveBox{0, 70};
    // The effect hangs on the parent because this node is destroyed when the touch animation ends.
    // Only the first result is shown, though the whole pool has been paid.
    auto* effect = results.empty() ? nullptr : Instantiate<GoldEffect>(mPrefabWealtEffect, GetNode().Parent());
    if (!effect) return;
    const RewardResult& reward = results.front();
    // In front of every box, the lowest of which shares the popup's order.
    effect->GetNode().GetDrawable()->SetSortingOrder(effect->GetNode().GetDrawable()->SortingOrder() + 1);
    effect->SetTweenPostion(GetNode().Position() + kAboveBox);
    effect->SetSprite(reward.RewardType);
    effect->SetLabel(Util::NumberSymbol(VLUtil::GetRewardValue(reward.RewardType, reward.ID, reward.Value), true));
    effect->PlayFowardAnimation();
}
