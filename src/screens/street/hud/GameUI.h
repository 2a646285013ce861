#pragma once

#include "engine/base/DateTime.h"
#include "foundation/UI_Singleton.h"
#include "ui/popups/PopupData.h"
#include "ui/popups/PopupType.h"
#include "world/buildings/BuildingTypes.h"

class AutoTouchBuffBtn;
class Award;
class BuffBtn;
class BusButton;
class GiftBallon;
class GoldEventBtn;
class Label;
class LandScape;
class LandScapeSlot;
class PopupUI;
class Skeleton;
class StreetBuff;
class TimeMissionButton;
class TouchController;
class WealthUI;
struct LandScapeData;
struct StreetData;

// The HUD of the game scene, and the one gate through which its popups open.
class GameUI final : public UI_Singleton<GameUI> {
public:
    static void Describe(Schema<GameUI>& schema);

    // Runs at each load of the game scene, and again when the first tutorial ends.
    void GameUI_Init();
    // The start of play: starts the timed items and opens the popups that are due.
    void RefreshUI();
    void UIBackSizeAdjust();

    // Also lets the office make the boxes that are due.
    void RefreshMyOfficeIcon();
    void ChangeGoldPermin();
    void CheckGuestBuff();
    void RefreshBuff();
    void RefreshBuffBox();
    // The favourites' note and the list of bonuses unfold over the same place, so opening one folds the other.
    void FoldTopNotesBesides(const Component& opened);
    void RefreshGoldEvent();
    void TimeMission_GaugeRefresh();
    void LogMessage(std::string_view text);

    // Each starts the wait for a timed item.
    void TimeMissionRefresh();
    void TouristBusButtonStart();
    void GiftBallonStart();

    // The first tutorial shows the bus and the time-mission button while it explains them.
    void AppearMainTutorial();
    void DisAppearMainTutorial();

    void Click_UIDefault() { muitouch = true; }
    void Click_TouchController();
    void Click_DefaultZoom();
    void Click_Cheat() {}

    void Update() override;

    Ref<TouchController> mTouchController;
    Ref<GiftBallon> mGiftBallon;
    bool IsSleepMode = false;
    // The developer's automatic tap: its switch, its interval in seconds and its world point.
    bool IsAutoCheatTouch = false;
    float mTouchTimeLimit = 1;
    Vec2 mouseposition{2, 7};

    // The gate and what it counts (GameUIGate.cpp).

    // Null when the popup was queued or has no layout.
    PopupUI* POPUPShow(PopupType type, PopupDataPtr data = nullptr, Action ok = nullptr, Action cancel = nullptr,
                       bool sound = true, bool queued = false);
    // Undoes the dimming, or the hiding of the street, that the gate did for this type.
    void OnPopupRemoved(PopupType type);
    static bool IsFullScreenPop(PopupType type);
    static int FullScreenPopupCount() { return screencount; }
    static void SetFullScreenPopupCount(int count) { screencount = std::max(count, 0); }
    bool IsBackPopup() const { return BGactiveNum > 0; }
    void PopupBGActive();
    void PopupBGDeactive(PopupType type);
    bool IsUITouch() const { return muitouch; }

    // The press belongs to the interface, so the street must not pan.
    bool muitouch = false;
    bool IsOpenShop = false;
    // Asks the open shop for another tab.
    static inline Event<int> OnShopTab;

    // The openers (GameUIGate.cpp). Those named `Click_` are handlers of the HUD's buttons.

    void POP_GoldLack();
    void POP_DiaLack();
    void POP_BothLack();

    void POP_Building(int slotIndex, BuildingSlotLocateDir direction);
    void POP_BuildingBook();
    void POP_BuildInfo(Building* building, Action cancel, Action closeAction);
    void POP_BuildingLessWarningPopup(bool sound);
    void POP_BuildingSlotOpenPopup(Action onShown, Action cancel);
    void POP_DiaSlotBuyPop(Action ok);
    void POP_ConstructionReducePopup(Building* building, Action ok);
    void POP_Remodeling(Building* building, Action ok);
    void POP_RemodelingPreview(PopupDataPtr data);
    void POP_DemoltionPopup(Building* building, Action ok);

    void POP_DecorationPopup(LandScapeSlot* slot, Action cancel);
    void POP_DecorationPopBtn();
    void POP_LandScapePopup(const LandScapeData* row);
    void POP_LandScapeDetailPopup(LandScape* landscape, LandScapeSlot* slot, Action ok, Action refresh);
    void POP_RemoveLandScape(LandScape* landscape, Action ok);
    void POP_BasicGacha(PopupDataPtr data);
    void POP_RareGacha(PopupDataPtr data);
    void POP_ResultPop(PopupDataPtr data, Action cancel);

    void POP_StreetMapPOP();
    void Click_MapPopup() { POP_StreetMapPOP(); }
    void POP_BuyStreetPopup(const StreetData* street);
    void POP_StreetOpen();
    void POP_InformationPopup();
    void Click_StreetInformation() { POP_InformationPopup(); }
    void POP_TouristPop(BusButton* button);
    void Click_TouristButPopup();

    void Click_MyOffice();
    void POP_PropertyRanking();
    void POP_CalculatePopup();
    void POP_RankUpPOP(int previous, int rank);
    void ChangeRanking(int previous, int rank) { POP_RankUpPOP(previous, rank); }
    void POP_ReBirth();
    void POP_ReBirthSuccess();
    void POP_Award(Award* award, Action cancel);
    void Click_PlayerInfo();

    void POP_RewardPOPUP(PopupDataPtr data, Action ok, bool sound);
    void POP_Street7Reward(PopupDataPtr data);
    void POP_GiftRewardPopup(PopupDataPtr data);
    void POP_OfflineReward(bool sound);
    void POP_Wow(PopupDataPtr data);
    void POP_OOPS(PopupDataPtr data);
    void POP_Attendance(bool sound);
    void Click_AttendacePOP() { POP_Attendance(true); }
    void POP_MissionPOPup();
    void Click_MissionBtn() { POP_MissionPOPup(); }
    void POP_MissionFailedPop();

    void POP_ShopPop(int tab);
    void Click_ShopPopup();
    void Click_StarterPackage();
    void POP_GoldEventpopup();
    void POP_AUTOTOUCH(Action ok);

    void POP_Setting();
    void Click_SettingPopoup() { POP_Setting(); }
    void POP_Upload(Action ok);
    void POP_DownLoad(Action ok);
    void POP_Credit();
    void POP_Synop();
    void POP_Review();
    void POP_QuitPop();
    void POP_SleepMode();
    void POP_IOSADPOP();
    void HelpPinchPopup(Action ok);

private:
    static void DescribeGate(Schema<GameUI>& schema);

    void OpenDuePopups();
    void Refresh_CheckMyOffice();
    void TrackPointer();

    void TouristBusActive();
    void DavidMissionActive();
    void TutorialCheck_Invoke();
    void GiftNormalStart();
    void GiftRareStart();

    Ref<Node> mBackSprite;
    Ref<Label> debuglabel;
    Ref<Label> GoldPerMin;
    Ref<WealthUI> mWealth;
    Ref<BuffBtn> mBuff;
    Ref<StreetBuff> mstreetbuff;
    Ref<AutoTouchBuffBtn> mGusetBuff;
    Ref<GoldEventBtn> mGoldbtn;
    Ref<Node> mMyOffice;
    Ref<Skeleton> mOfficeSkeleton;
    Ref<TimeMissionButton> mDavaidMission;
    Ref<BusButton> mTouristBus;

    // The office has room for another box, so its timer is watched.
    bool isCreateBox = false;
    // When the wait for the next gift balloon began.
    DateTime date;

    static inline int screencount = 0;
    int BGactiveNum = 0;
    Ref<Node> PopupBG;
};
