#pragma once

#include "engine/base/Math.h"
#include "foundation/BVBehaviour.h"
#include "player/tutorial/TutorialTable.h"

class PopupText;
class Skeleton;

// What the player sees of one tutorial step: the guide with her text, and a light on what she speaks of. It takes
// every tap itself and acts for the player, so that nothing can be pressed out of turn.
class TutorialLayer final : public BVBehaviour {
public:
    static void Describe(Schema<TutorialLayer>& schema);

    void InitLayer(const TutorialData* row);
    // A depth of 0 or less is the one that it last had.
    void Show(bool isStart, int depth);
    void Complete();
    void OnChangeLang();

    void Click_TouchBox();
    void Click_TouchFingerTutorial() { DoEventQuestType(mData->QuestType); }
    // Makes the current step hide this layer when it completes, unless it has something else to do.
    void HideUI();

    void LateUpdate() override { FingerObjTransformSetting(); }

    // These two are set by the screen that owns what the step is about.
    Ref<Node> EventTransform;
    Action mCallback;

private:
    void SetLayOut(int index);
    void AnchorTouchBox();
    void SetDepth(int depth);
    void CameraSetting() const;
    void CharacterTalk();
    void CharacterIdle();
    Node* Target() const;
    void FingerObjTransformSetting();
    void KeepWordsOff(Vec2 target);
    void KeepPointerOnScreen();
    void DoEventQuestType(QuestType quest);
    void PressTarget();

    // Follows the target, and holds the light and the finger.
    Ref<Node> mFingerObj;
    // What the light's frame covers, whether or not the step draws one.
    Ref<Node> mLightFrame;
    Ref<Node> mCloseBtnWidget;
    Ref<Node> mDavidObj;
    Ref<Node> mDavidLayoutObj;
    Ref<PopupText> mPopupText;
    Ref<Node> mSkipImg;
    Ref<Skeleton> mDavidSkeleton;
    Ref<Skeleton> mtouchObj;
    Ref<Node> mEffectObj;
    Ref<Node> mHighlightBox;
    Ref<Node> mTouchBox;
    Ref<Node> mImageObj;
    bool IsFirstTutorialLast = false;
    // Names the target when no screen sets one. It is looked for when the step shows, as it may lie in a popup.
    std::string mTargetPath;
    // The tap is handed to the target's own button.
    bool mPressesTarget = false;

    const TutorialData* mData = nullptr;
    Ref<Node> mFoundTarget;
    bool isImageTutorial = false;
    int Depth = 220;
};
