#pragma once

#include <string>
#include <string_view>

#include "engine/render/Drawable.h"
#include "engine/skeleton/AnimationState.h"

class SkeletonData;
struct Skin;

// An animated figure of jointed sprites. Its time runs while it is running, but it is posed only to be drawn. An
// unknown skeleton, skin or animation is reported as a problem and otherwise ignored.
class Skeleton final : public Drawable {
public:
    static void Describe(Schema<Skeleton>& schema);

    const SkeletonData* Data() const { return mData; }
    // Both initialise the skeleton anew.
    void SetData(const SkeletonData* data);
    void SetData(std::string_view path);

    // Drops the handlers and the queue, puts on the initial skin and starts the layout's animation, if it names one.
    void Initialize();
    // Takes effect at the next `Initialize`.
    void SetInitialSkin(std::string_view name) { mInitialSkin = name; }
    void SetSkin(std::string_view name);
    std::string_view SkinName() const;

    void Play(std::string_view animation, bool loop);
    // Follows when the animation before it next completes.
    void Queue(std::string_view animation, bool loop);
    // Empty when nothing has been played.
    std::string_view AnimationName() const;

    float Speed() const { return mSpeed; }
    void SetSpeed(float speed) { mSpeed = speed; }
    void SetRealTime(bool realTime) { mRealTime = realTime; }
    bool FlipX() const { return mFlipX; }
    void SetFlipX(bool flip);
    void SetFlipY(bool flip);
    float Opacity() const { return mOpacity; }
    void SetOpacity(float opacity) { mOpacity = opacity; }

    // Of the present pose, in the node's coordinates.
    Rect PoseBounds() const;

    void OnCreate() override;
    void Animate() override;
    void OnDestroy() override { mState.Reset(); }
    Rect Bounds() override;
    void Draw(Canvas& canvas) override;

private:
    const Animation* RequireAnimation(std::string_view name) const;
    Affine Flip() const;

    AnimationState mState;
    float mSpeed = 1;
    bool mRealTime = false;
    bool mFlipX = false;
    bool mFlipY = false;
    float mOpacity = 1;
    const SkeletonData* mData = nullptr;
    const Skin* mSkin = nullptr;
    // Holds every pose.
    Rect mReach;

    std::string mPath;
    std::string mInitialSkin;
    std::string mInitialAnimation;
    bool mInitialLoop = false;

public:
    // With the animation's name, at its end and at the end of every loop. Handlers may replay or destroy the skeleton.
    Event<std::string_view>& Completed = mState.Completed;
    // With the name of an event keyed in the animation.
    Event<std::string_view>& Signalled = mState.Signalled;
};
