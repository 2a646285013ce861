#pragma once

#include "engine/scene/Node.h"
#include "ui/popups/PopupData.h"
#include "ui/popups/PopupType.h"

class Label;
class Panel;
class Sprite;
class TweenPosition;

// A window over the street: it stacks above the open ones, animates in and out, and runs its opener's action.
class PopupUI : public Component {
public:
    static void Describe(Schema<PopupUI>& schema);

    // Places the type's layout and sets its depths, but neither sets it up nor stacks it. Null without a layout.
    static PopupUI* CreateUI(PopupType type, Node* parent, Vec2 position);
    static PopupUI* ShowPopup(PopupType type, PopupDataPtr data, Action ok, Action cancel);
    // Shows it once no other popup is open.
    static void ShowQueuePopup(PopupType type, PopupDataPtr data, Action ok, Action cancel);
    static void ShowQueuePopup();
    // Cancels the top popup.
    static void HidePopup();
    // Removes the open and the queued popups without running their OK or cancel actions.
    static void HideAllPopup();
    static void RefreshAll();
    // Oldest first.
    static const std::vector<PopupUI*>& popupStack();
    // Runs once, when the last popup is gone and none is queued.
    static inline Action FinishQueuePopup;

    // A popup class fills its widgets from the data and calls this form once.
    virtual void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel);
    virtual void Refresh() {}
    virtual void SetData(PopupDataPtr /*data*/) {}

    virtual void OnClickOK() { Close(m_okAction); }
    virtual void OnClickCancel() { Close(m_cancelAction); }
    // These two run the action and remove the popup at once, without guard, sound or slide.
    void HideAction_OK();
    void HideAction_Cancel();
    // Removes it now, or after sliding out.
    virtual void HideUI();
    virtual void _hideUI();
    // Pops out, then removes it.
    void HideAnimation() { m_hideAnim = true; }

    // False early in the pop-in and once it is closing. No tap reaches its buttons then, so none can take a payment
    // for something that a refused or a second close would fail to deliver.
    bool TakesPresses() const;

    PopupType popupType() const { return mPopupType; }
    // The order of its first panel; its effects lie just above.
    int LowDepth = 0;
    bool isAndroidBackButtonClose = true;

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

protected:
    // Shows a popup that has a layout but no type.
    static PopupUI* ShowUntyped(std::string_view layoutName);

    // Lifts the particles below a node, which may be absent, above the popup.
    void SetParticleSorting(Node* effects) const;

    // By default the panel at the layout's root.
    std::vector<Ref<Panel>> popupPanel;
    // What pops in; by default the node "box".
    Ref<Node> boxArea;
    Action m_okAction;
    Action m_cancelAction;
    Action EndShowAnimate;
    Action onDestoryCallback;

private:
    static PopupUI* CreateFromLayout(std::string_view name, Node* parent, Vec2 position);
    static PopupUI* Show(std::string_view layoutName, PopupType type, PopupDataPtr data, Action ok, Action cancel);

    void SetDepths();
    bool IsOpening() const;
    void DropShieldOnceOpen();
    void Close(const Action& action);
    void Pose(float boxScale, float backgroundAlpha);
    void UpdateShield();

    std::vector<Ref<Node>> SequenceDepthObjects;
    // By default the node "dim".
    Ref<Sprite> backGround;
    Ref<Sprite> backGroundSpirte;
    Ref<TweenPosition> movePosition;
    float minBgAlpha = 0.64f;
    int defaultDrawOrder = 200;
    bool autoHide = false;

    PopupType mPopupType = PopupType::OutOfIndex;
    Action m_callBack;
    Ref<Panel> mShield;
    bool m_showAnim = false;
    bool m_hideAnim = false;
    float m_showAnimTimer = 0;
    float m_hideAnimTimer = 0;
    // The real time of the set-up, from which the early presses are told: the pop-in's own timer only moves on
    // after the presses of a frame have been read.
    double mShownAt = 0;
    bool mSlidingOut = false;
    bool mRemoved = false;
};
