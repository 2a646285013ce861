#pragma once

#include "engine/scene/Node.h"

class Skeleton;

// The spark under a tap, which removes itself.
class TouchEffect final : public Component {
public:
    static void Describe(Schema<TouchEffect>& schema);

    void Play(int order);
    void DestroyObject() { GetNode().Destroy(); }

private:
    Ref<Skeleton> mAnimation;
};

// Announces a double wave whenever its node is shown, and then hides it again.
class DoubleTouchEffects final : public Component {
public:
    static void Describe(Schema<DoubleTouchEffects>& schema);

    void OnEnable() override;

private:
    void ActiveOff() { GetNode().SetActive(false); }
    void PlaySound();

    Ref<Skeleton> mSkeleton;
};
