/*
 * Runs chains of tutorial steps as overlays: `StartChain` selects the first step, `ActiveTutorial`
 * shows it, and `OnComplete` either advances to the next one or ends the chain and runs what was
 * deferred. `SelectTutorial` is the state they share, and while it is set `DoTutorialTypes` starts
 * nothing else. `mChainStarts` is derived from the steps' completion, so it has to be computed
 * again whenever that changes. The progress must be loaded before `Initsetting`, which relies on
 * the steps and on `IsFirst`.
 */
#include "player/tutorial/TutorialManager.h"

#include <limits>

#include "engine/base/Logging.h"
#include "engine/base/Time.h"
#include "engine/layout/Schema.h"
#include "engine/render/Drawable.h"
#include "foundation/Config.h"
#include "foundation/Stored.h"
#include "player/VLUser.h"
#include "player/Wealth.h"
#include "player/rewards/RewardPoolTable.h"
#include "scene/GameLayer.h"
#include "screens/progress/rewards/RewardPopupData.h"
#include "screens/progress/tutorial/TutorialLayer.h"
#include "screens/street/hud/GameUI.h"
#include "ui/alerts/CommonIndicatorManager.h"
#include "ui/popups/PopupUI.h"
#include "world/landscapes/LandScapeManager.h"
#include "world/streets/StreetManager.h"

REGISTER_COMPONENT(TutorialManager, Component);

namespace {

constexpr int kNoStep = -1;
constexpr int kPanelAbove = 10;
constexpr int kLayerAbove = 20;

Json SaveDataOf(const Tutorials& step) {
    return Json::Map{{"ID", step.ID()}, {"IsComplete", int{step.IsComplete}}};
}

}  // namespace

void Tutorials::OnComplete() {
    // Set before the callback runs, so that the callback already finds the step complete.
    IsComplete = true;
    Run(m_callBack);
}

void TutorialManager::Describe(Schema<TutorialManager>& schema) {
    schema.Field("mPanel", &TutorialManager::mPanel);
    schema.Field("mLayersTransform", &TutorialManager::mLayersTransform);
    schema.Field("mCloseBtnTr", &TutorialManager::mCloseBtnTr);
    schema.Field("ForceTutorialIndex", &TutorialManager::ForceTutorialIndex);
    schema.Handler("OnChangeLang", &TutorialManager::OnChangeLang);
    schema.Handler("TimeZeroInvoke", &TutorialManager::TimeZeroInvoke);
    schema.Handler("TimeInit", &TutorialManager::TimeInit);
}

std::pair<int, bool> TutorialManager::ReadStep(const Json& record) {
    return {record["ID"].AsInt(0), record["IsComplete"].AsInt(0) == 1};
}

Stored::IntRange TutorialManager::StepIndexRange() {
    return {.fallback = kNoStep, .least = kNoStep, .most = std::numeric_limits<int>::max()};
}

void TutorialManager::LoadTutorialData() {
    // This points into `m_tutorials`, so it has to go before the list is rebuilt. Nothing else
    // resizes the list, which keeps such pointers valid.
    SelectTutorial = nullptr;
    m_tutorials.clear();
    for (const TutorialData& row : TutorialTable::Datas()) m_tutorials.push_back({&row});
    Stored::ReadRecords(Config::SAVE_TUTORIAL_KEY, [this](const Json& record) {
        const auto [id, isComplete] = ReadStep(record);
        // A record whose id is not in the table is ignored, and a step without a record stays
        // incomplete.
        if (Tutorials* step = GetTutorials(id)) step->IsComplete = isComplete;
    });
    m_tutoIndex = Stored::GetInt(Config::SAVE_TUTORIAL_INDEX, StepIndexRange());

    // Leaving during the first play wipes the save, so one damaged key must never bring it back: both have to agree.
    CheckTypeTutorialComplete();
    IsFirst =
        Stored::GetFlag(Config::SAVE_TUTORIAL_FIRST, true) && !IsCompleteTutorialType(TutorialType::FirstEntrance);
    SaveTutorialData();
}

void TutorialManager::SaveTutorialData() {
    Stored::SetJson(Config::SAVE_TUTORIAL_KEY, Stored::ToList(m_tutorials, SaveDataOf));
    Stored::SetFlag(Config::SAVE_TUTORIAL_FIRST, IsFirst);
    VLUser::tutorialIsFirst = IsFirst;
    // The steps may have changed since the chain starts were last computed, so they are brought up
    // to date here for every caller.
    CheckTypeTutorialComplete();
}

// Finds the smallest step id of each chain, or 0 once the chain is complete. Only the closing step
// decides that: for steps 5, 6 and 7 the start is 5 until step 7 is complete, whatever the state
// of 5 and 6. Steps listed after the closing one are not looked at.
void TutorialManager::CheckTypeTutorialComplete() {
    for (size_t type = 0; type < mChainStarts.size(); ++type) {
        int start = 0;
        const Tutorials* last = nullptr;
        for (const Tutorials& step : m_tutorials) {
            if (last || step.m_data->TutorialType != static_cast<TutorialType>(type)) continue;
            start = start == 0 ? step.ID() : std::min(start, step.ID());
            // Each step overwrites this, so it ends as the id of the chain's closing step.
            if (step.m_data->TutorialType == TutorialType::StreetMove_Common) StreetCommonIndex = step.ID();
            if (step.NextID() == TutorialData::kLastOfChain) last = &step;
        }
        // A chain without a closing step keeps its start and so stays incomplete, but a type
        // without any steps gets 0 and reads as complete.
        if (!last) LogError("Ditionnary Tutorials Error");
        mChainStarts[type] = last && last->IsComplete ? 0 : start;
    }
    IsNextstreet = IsCompleteTutorialType(TutorialType::StreetMove_Common);
}

Tutorials* TutorialManager::GetTutorials(int id) {
    const auto step = std::ranges::find(m_tutorials, id, &Tutorials::ID);
    return step == m_tutorials.end() ? nullptr : &*step;
}

// Ids count from 1 and the list from 0, so step 1 has the layer at index 0.
TutorialLayer* TutorialManager::GetTutorialLayer(int id) const {
    return id >= 1 && id <= std::ssize(mTutorialLayers) ? mTutorialLayers[id - 1].Get() : nullptr;
}

// Searches from the last type backwards for an unfinished chain that starts at or before the
// index. If the starts were 0, 17 and 25, index 20 would give the second type and index 30 the
// third. This needs later types to have higher step ids.
TutorialType TutorialManager::GetTutorialType(int index) const {
    const auto started = [index](int start) { return start != 0 && start <= index; };
    const auto last = std::find_if(mChainStarts.rbegin(), mChainStarts.rend(), started);
    return last == mChainStarts.rend() ? TutorialType::FirstEntrance
                                       : static_cast<TutorialType>(mChainStarts.rend() - last - 1);
}

bool TutorialManager::Initsetting() {
    mTutorialLayers.clear();
    for (Node* child : mLayersTransform ? mLayersTransform->Children() : std::vector<Node*>{}) {
        // A child without a `TutorialLayer` still takes a place in the list, so that positions
        // keep matching step ids. The size after the insertion is therefore the id of this child's
        // row.
        TutorialLayer* layer = mTutorialLayers.emplace_back(child->Get<TutorialLayer>());
        child->SetActive(false);
        if (layer) layer->InitLayer(TutorialTable::GetData(static_cast<int>(mTutorialLayers.size())));
    }
    PanelActive(false);
    CheckTypeTutorialComplete();
    if (!IsFirst) return false;

    // A first play that was cut short without its wipe, by a crash say, has had this landscape already; a second
    // one would be a piece for nothing.
    LandScapeManager& landscapes = LandScapeManager::Instance();
    const LandScapeData& gift = LandScapeTable::Datas().front();
    if (!landscapes.IsContainLandScape(gift.id)) landscapes.AddLandScape(gift);
    // The first play begins at this step whatever index was stored, so an interrupted one starts
    // over.
    SetTutorial(ForceTutorialIndex);
    ActiveTutorial();
    return true;
}

bool TutorialManager::IsPopup() {
    return !PopupUI::popupStack().empty();
}

void TutorialManager::SetTutorialIndex(int id) {
    m_tutoIndex = id;
    Prefs::SetInt(Config::SAVE_TUTORIAL_INDEX, id);
}

// The id is stored even when no step has it. `SelectTutorial` is then null, which is how `kNoStep`
// clears both the current step and the one to resume.
void TutorialManager::SetTutorial(int id) {
    SetTutorialIndex(id);
    SelectTutorial = GetTutorials(id);
}

void TutorialManager::PanelActive(bool active) {
    IsTutorial = active;
    SetActive(mPanel, active);
}

void TutorialManager::ActiveTutorial() {
    if (!SelectTutorial) return;
    PanelActive(true);
    // Without a popup the base is 220, which puts the panel at 230 and the layer at 240. With one,
    // both are placed relative to the last popup on the stack, so that they do not stay beneath
    // it.
    const int base = IsPopup() ? PopupUI::popupStack().back()->LowDepth : uipanelDepth();
    if (mPanel) mPanel->SetOrder(base + kPanelAbove);
    const TutorialData& row = *SelectTutorial->m_data;
    if (TutorialLayer* layer = GetSelectLayer()) {
        // The first argument tells the layer whether this step opens its chain.
        layer->Show(row.id == GetTutorialTypeIndex(row.TutorialType), base + kLayerAbove);
    }
    TimeZero(row.TimeZeroNeed);
}

void TutorialManager::OnComplete() {
    if (!SelectTutorial) return;
    Tutorials& step = *SelectTutorial;
    step.OnComplete();
    SetActive(GetTutorialLayer(step.ID()), false);
    // The chain goes on as long as `NextID` names a step of the table; any other value ends it.
    if (GetTutorials(step.NextID())) {
        Advance(step.NextID());
    } else {
        EndChain();
    }
    // A step that has bought a street leaves time stopped for the reload.
    if (!CommonIndicatorManager::IsShowIndicator()) TimeInit();
    // Saving comes last, so that it also stores the `IsFirst` that `EndChain` may have cleared.
    SaveTutorialData();
}

// The next step is current at once but appears only after its delay. The step at
// `HelpPinchInsertIndex` instead waits for the pinch popup's callback the first time, and `ishelp`
// sends later passes down the usual way.
void TutorialManager::Advance(int id) {
    SetTutorial(id);
    if (id != HelpPinchInsertIndex || ishelp)
        return Invoke(&TutorialManager::NextTutorial, SelectTutorial->m_data->DelayTime);
    GameUI::Instance()->HelpPinchPopup([this] {
        ishelp = true;
        ActiveTutorial();
    });
}

void TutorialManager::EndChain() {
    PanelActive(false);
    // Kept because `SetTutorial` clears `SelectTutorial`, while the quest of the finished step is
    // still needed.
    Tutorials* finished = SelectTutorial;
    SetTutorial(kNoStep);
    if (finished->m_data->QuestType == QuestType::FirstTutorialQuit) {
        // Cleared before `GameUI_Init`, so that whatever it runs already sees the first play as
        // over.
        IsFirst = VLUser::tutorialIsFirst = false;
        GameLayer::AnalyticsLogEvent(LogEventName::complete_tuto);
        // The step stays current meanwhile, so that what the HUD defers opens above the reward.
        SelectTutorial = finished;
        GameUI::Instance()->GameUI_Init();
        if (const RewardPoolData* pool = RewardPoolTable::GetData(Config::CONST_REWARDPOOLDATA_TUTORIAL)) {
            GameUI::Instance()->POP_RewardPOPUP(std::make_shared<RewardPopupData>(*pool), nullptr, false);
        }
        SelectTutorial = nullptr;
    }
    // What was deferred may start a chain, which must not be the one that has just ended.
    CheckTypeTutorialComplete();
    // The list is emptied before its actions run, so one that starts a chain can lead to new
    // deferrals without disturbing this loop.
    for (const auto& [reason, action] : std::exchange(EndCallback, {})) action();
}

// For the street moves the player must own the needed amount: if 500 is needed, 499 fails and 500
// passes. Other types pass on a normal start and fail when `init` marks a resume, so only street
// moves are resumed.
bool TutorialManager::CheckTutorialTypeValue(TutorialType type, bool init) {
    if (type == TutorialType::FirstEntrance) {
        LogError("Is First check");
        return false;
    }
    if (type != TutorialType::StreetMove && type != TutorialType::StreetMove_Common) return !init;
    const StreetManager& streets = StreetManager::Instance();
    const Wealth& wealth = Wealth::Instance();
    return (streets.IsNextWealthGold() ? wealth.Gold() : wealth.Diamond()) >= streets.GetNeedValue();
}

void TutorialManager::DoTutorialTypes(TutorialType type) {
    // The overlays exist only from the HUD's start on.
    if (HasInstance() && !CurrentStep() && !Instance()->mTutorialLayers.empty()) Instance()->StartChain(type);
}

bool TutorialManager::WaitsForPopups(TutorialType type) {
    if (!IsPopup()) return false;
    // The retry goes through `DoTutorialTypes`, so every condition is checked again once the
    // popups are gone.
    PopupUI::FinishQueuePopup = [type] { DoTutorialTypes(type); };
    return true;
}

void TutorialManager::StartChain(TutorialType type) {
    // A refusal also clears the stored index, so that the next run does not try to resume the
    // chain.
    if (!CheckTutorialTypeValue(type, false)) return SetTutorial(kNoStep);
    const bool streetMove = type == TutorialType::StreetMove;
    // The first street move has a chain of its own; once that is complete, the common chain takes
    // its place.
    if (type == TutorialType::StreetMove_Common || (streetMove && IsCompleteTutorialType(type)))
        return StreetCommonActive();
    if (IsCompleteTutorialType(type) || (streetMove && WaitsForPopups(type))) return;
    if (type == TutorialType::GoldLess) {
        PopupUI::HideAllPopup();
        // The last popup to go may have started the chain that waited for it.
        if (SelectTutorial) return;
    }
    SetTutorial(GetTutorialTypeIndex(type));
    ActiveTutorial();
}

void TutorialManager::StreetCommonActive() {
    constexpr TutorialType kCommon = TutorialType::StreetMove_Common;
    const int street = StreetManager::Instance().SelectStreet()->Id();
    // The last street has no next one to show the way to, and on the first street the chain waits
    // until `SellCount` is above 0.
    if (IsCompleteTutorialType(kCommon) || street == StreetManager::kLastStreet) return;
    if (street == StreetManager::kFirstStreet && VLUser::Instance().SellCount() == 0) return;
    if (WaitsForPopups(kCommon)) return;
    LogInfo("Street Move Common Act");
    SetTutorial(GetTutorialTypeIndex(kCommon));
    ActiveTutorial();
}

void TutorialManager::ReopenStreetCommon() {
    if (!HasInstance()) return;
    // Resetting the closing step is enough to reopen the whole chain, since completion is judged
    // by that step alone. The save that follows recomputes the chain starts.
    if (Tutorials* last = Instance()->GetTutorials(Instance()->StreetCommonIndex)) last->CompleteInit();
    Instance()->SaveTutorialData();
}

void TutorialManager::TutorialCheck() {
    if (m_tutoIndex <= 0 || SelectTutorial) return;
    const TutorialType type = GetTutorialType(m_tutoIndex);
    // Only the type is passed on, so the chain restarts at its first step and not at the stored
    // one.
    if (CheckTutorialTypeValue(type, true)) DoTutorialTypes(type);
}

Tutorials* TutorialManager::CurrentStep() {
    return HasInstance() ? Instance()->SelectTutorial : nullptr;
}

Tutorials* TutorialManager::FirstPlayStep(QuestType quest) {
    Tutorials* step = CurrentStep();
    return step && Instance()->IsFirst && step->m_data->QuestType == quest ? step : nullptr;
}

void TutorialManager::TutorialFirstEvent(QuestType quest) {
    if (FirstPlayStep(quest)) Instance()->OnComplete();
}

void TutorialManager::TutorialAddEventAction(QuestType quest, int phase, Action action) {
    const Tutorials* current = FirstPlayStep(quest);
    // Going back by the current phase and forward by the wanted one gives the id: from step 12 in
    // phase 2, phase 4 is step 12 - 2 + 4 = 14. Ids and phases must therefore rise together within
    // a quest.
    Tutorials* step = current ? Instance()->GetTutorials(current->ID() - current->m_data->Phase + phase) : nullptr;
    if (step) step->m_callBack = std::move(action);
}

// Callers must have checked that the instance exists. A completed chain passes id 0, which has no
// layer, so nothing happens.
void TutorialManager::AimStep(int id, Node* target, Action tapped) {
    TutorialLayer* layer = Instance()->GetTutorialLayer(id);
    if (!layer) return;
    // Without a node the layer keeps its present target, but the tap action is replaced either
    // way.
    if (target) layer->EventTransform = target;
    layer->mCallback = std::move(tapped);
}

bool TutorialManager::DeferToEnd(std::string reason, Action action) {
    if (!CurrentStep()) return false;
    auto& deferred = Instance()->EndCallback;
    // A repeated reason keeps the first action and drops the new one, yet the caller still gets
    // true and must not act now.
    if (std::ranges::none_of(deferred, [&](const auto& entry) { return entry.first == reason; })) {
        deferred.emplace_back(std::move(reason), std::move(action));
    }
    return true;
}

void TutorialManager::OnChangeLang() {
    for (TutorialLayer* layer : mTutorialLayers) {
        if (layer) layer->OnChangeLang();
    }
}

void TutorialManager::TimeZero(bool need) {
    if (need) Time::SetScale(0);
}

void TutorialManager::TimeInit() {
    Time::SetScale(1);
}
