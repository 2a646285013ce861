#pragma once

#include <utility>

#include "foundation/Stored.h"
#include "foundation/UI_Singleton.h"
#include "player/tutorial/TutorialTable.h"

class Json;
class Panel;
class TutorialLayer;

// The player's progress in one step.
struct Tutorials {
    int ID() const { return m_data->id; }
    int NextID() const { return m_data->NextID; }
    void OnComplete();
    void CompleteInit() { IsComplete = false; }

    const TutorialData* m_data = nullptr;
    bool IsComplete = false;
    // Runs when the step completes.
    Action m_callBack;
};

// Decides when a chain of tutorial steps starts, shows one step at a time, and stores the progress. What the rest of
// the game calls is static, and does nothing outside the game scene.
class TutorialManager final : public UI_Singleton<TutorialManager> {
public:
    static constexpr int HelpPinchInsertIndex = 16;
    static constexpr int C_DefaultDepth = 220;

    static void Describe(Schema<TutorialManager>& schema);
    // A stored step: its id and whether it is complete. Throws `JsonError` when it is not one.
    static std::pair<int, bool> ReadStep(const Json& record);
    // The stored step that a chain resumes at: a step's id, or none.
    static Stored::IntRange StepIndexRange();

    // A chain is on the screen.
    static inline bool IsTutorial = false;
    // The player has been shown the way to the next street.
    static inline bool IsNextstreet = false;

    // Starts a chain that is due, unless one is running.
    static void DoTutorialTypes(TutorialType type);
    // Completes the current first-play step if it waits for this.
    static void TutorialFirstEvent(QuestType quest);
    // While the first play is in this quest, completing its step of that phase will call the method.
    template <class T>
    static void TutorialAddEventAction(QuestType quest, int phase, T* screen, void (T::*method)()) {
        TutorialAddEventAction(quest, phase, WhileAlive(screen, method));
    }
    // Makes the next step of the running chain call the method when it is tapped, and point at the node, if given.
    template <class T>
    static void AimNextStep(Node* target, T* screen, void (T::*method)()) {
        if (const Tutorials* step = CurrentStep()) AimStep(step->NextID(), target, WhileAlive(screen, method));
    }
    // The same for the first step of a chain that is not complete.
    template <class T>
    static void AimChain(TutorialType type, Node* target, T* screen, void (T::*method)()) {
        if (HasInstance()) AimStep(Instance()->GetTutorialTypeIndex(type), target, WhileAlive(screen, method));
    }
    // While a chain runs, keeps the action for its end, one for each reason, and returns true.
    static bool DeferToEnd(std::string reason, Action action);
    // On a new street, the way to the next one is to be shown again.
    static void ReopenStreetCommon();

    void LoadTutorialData();
    void SaveTutorialData();
    // True when the first-play tutorial takes over.
    bool Initsetting();
    // Restarts a street-move chain that the last run left unfinished.
    void TutorialCheck();
    // The current step is done.
    void OnComplete();
    void OnChangeLang();

    Tutorials* GetTutorials(int id);
    TutorialLayer* GetTutorialLayer(int id) const;
    const std::vector<Tutorials>& AllTutorials() const { return m_tutorials; }
    Tutorials* GetSelectTutorial() const { return SelectTutorial; }
    TutorialLayer* GetSelectLayer() const { return SelectTutorial ? GetTutorialLayer(SelectTutorial->ID()) : nullptr; }
    // The chain's first step, or 0 once it is complete.
    int GetTutorialTypeIndex(TutorialType type) const { return mChainStarts.at(static_cast<size_t>(type)); }
    bool IsCompleteTutorialType(TutorialType type) const { return GetTutorialTypeIndex(type) == 0; }
    int TutorialIndex() const { return m_tutoIndex; }
    void SetTutorialIndex(int id);
    static constexpr int uipanelDepth() { return C_DefaultDepth; }
    static bool IsPopup();

    void TimeZero(bool need);
    void TimeZeroInvoke() { TimeZero(true); }
    void TimeInit();

    void OnDestroy() override { IsTutorial = false; }

    // The first-play tutorial is pending.
    bool IsFirst = true;
    Ref<Node> mCloseBtnTr;

private:
    template <class T>
    static Action WhileAlive(T* screen, void (T::*method)()) {
        return [screen = Ref(screen), method] {
            if (screen) (screen.Get()->*method)();
        };
    }
    static Tutorials* CurrentStep();
    static Tutorials* FirstPlayStep(QuestType quest);
    static void TutorialAddEventAction(QuestType quest, int phase, Action action);
    static void AimStep(int id, Node* target, Action tapped);
    static bool CheckTutorialTypeValue(TutorialType type, bool init);
    static bool WaitsForPopups(TutorialType type);

    void StartChain(TutorialType type);
    void StreetCommonActive();
    void CheckTypeTutorialComplete();
    TutorialType GetTutorialType(int index) const;
    void SetTutorial(int id);
    void ActiveTutorial();
    void NextTutorial() { ActiveTutorial(); }
    void Advance(int id);
    void EndChain();
    void PanelActive(bool active);

    Ref<Panel> mPanel;
    Ref<Node> mLayersTransform;
    int ForceTutorialIndex = 1;

    // In table order.
    std::vector<Tutorials> m_tutorials;
    std::vector<Ref<TutorialLayer>> mTutorialLayers;
    std::array<int, static_cast<size_t>(TutorialType::StreetMove_Common) + 1> mChainStarts{};
    std::vector<std::pair<std::string, Action>> EndCallback;
    Tutorials* SelectTutorial = nullptr;
    int m_tutoIndex = -1;
    int StreetCommonIndex = 0;
    bool ishelp = false;
};
