#pragma once

#include "engine/scene/Node.h"
#include "world/office/MyOfficeBox.h"

class Layout;
class Skeleton;

// A reward box on the office floor, which pays when it is tapped.
class MyRewardCell final : public Component {
public:
    static void Describe(Schema<MyRewardCell>& schema);

    // Drops it at a random place of its parent's box. The callback runs after it has been opened.
    void Setting(const MyOfficeBox& box, int sortingOrder, Action callback);
    void Click_Box();

private:
    void AppearAnimation(int sort);
    void TouchAnimation();
    void RewardEffect(const std::vector<RewardResult>& results);

    Ref<Skeleton> mAnim;
    const Layout* mPrefabWealtEffect = nullptr;
    MyOfficeBox mOfficeBox;
    bool TouchAvail = false;
    Action mCallback;
};
