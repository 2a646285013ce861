#pragma once

#include "foundation/UI_Singleton.h"

class Camera;
class UIRoot;

// The top of a scene's interface, and the parent of every popup. It also answers the back key, pause and quit.
class UIManager final : public UI_Singleton<UIManager> {
public:
    static void Describe(Schema<UIManager>& schema);

    Node* uiParent() const;
    void ShowBackGround() { SetActive(BackGround, true); }
    void HideBackGround() { SetActive(BackGround, false); }
    // What the back key does: it cancels the top popup, and without one asks whether to quit.
    void GoBackState();

    Ref<UIRoot> uiRoot;
    Ref<Camera> uiCamera;
    float ManualWidth = 640;
    float ManualHeight = 1136;

    void OnCreate() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void FitHeight();

    Ref<Node> BackGround;
    bool isDontDestory = false;
};
