#pragma once

#include "ui/popups/PopupUI.h"

class Layout;
class Skeleton;
class TimerUI;

// The player's office: the guide, the awards, the reward boxes, and the ways to the ranking and the rebirth.
class MyOfficePopup final : public PopupUI {
public:
    static void Describe(Schema<MyOfficePopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;
    void Click_RestartBtn();
    void Click_Ranking();
    void Click_Back() {}

    void OnEnable() override;
    void OnDisable() override;

private:
    void InitDavidSkeleton(int sort);
    void SetDavidSkeleton();
    void BackImgSettng(int sort);
    // Drops the waiting boxes that are not on the floor yet, one after another.
    Routine CreateBox();
    void OnBoxOpened();
    void GameUI_OnCreateBox();
    void RefreshPopup();
    void CheckRemainObj();

    Ref<Node> mRemainObj;
    Ref<TimerUI> mRemainTime;
    Ref<Skeleton> mSkeletonDavid;
    const Layout* mBoxPrefab = nullptr;
    Ref<Node> mBoxTransform;
    Ref<Label> mLangNoti;
    Ref<Panel> mLangPanel;
    std::vector<Ref<Sprite>> mBackImgs;
    int mBoxesOnFloor = 0;
};
