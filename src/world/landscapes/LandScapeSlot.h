#pragma once

#include <cstdint>

#include "engine/base/DateTime.h"
#include "foundation/BVBehaviour.h"

class BubleSpritePop;
class GoldEffect;
class LandScape;
class Layout;
class Sprite;
class TimerUI;

// One place for a landscape. It shows what stands there, and grows the gold or diamond bubbles of its skills.
class LandScapeSlot final : public BVBehaviour {
public:
    static void Describe(Schema<LandScapeSlot>& schema);

    // Finds the landscape that is placed here and draws it.
    void Refresh();
    void EquipEffect() { SetActive(mEquipParticle, true); }

    LandScape* GetLandScape() const { return mLandScape; }
    bool IsGoldPopLand() const;
    bool IsDiaPopLand() const;
    // What a bubble pays.
    int64_t GetGoldPop() const;
    int GetDiaPop() const;

    void Click_GoldDiaPop();
    // They open the collection, and the details of the landscape that is placed here.
    void OnClick_Decoration_Slot_Left_DecoPOP();
    void OnClick_Decoration_Slot_Left();

private:
    enum class Prize { Gold, Dia };

    void KeepOnStreet();
    void RefreshLandScapeImg();
    std::string ClockKey() const;
    void LoadGoldPop_LandData();
    void SaveGoldDiaPOP_LandData();

    void CheckGoldPopTime();
    void CheckDiaPopTime();
    // Shows the bubble when it is due. Otherwise counts down to it, and gives the seconds left.
    std::optional<float> RunClock(Prize prize, TimeSpan period);
    void TimerSetting(Prize prize, float seconds);
    void ShowBubble(Prize prize);
    void DestoryBubble();
    void CreateRewardEffect(Prize prize, int64_t amount);

    // What stands on the ground, and its place and draw order when this is the street's last slot.
    Ref<Node> mGround;
    Vec2 mLastPosition{0};
    int mLastOrder = 0;
    Ref<Node> mUpgradeEffect;
    Ref<Node> mEmpty;
    Ref<Sprite> mLandscapeImg;
    Ref<GoldEffect> mGoldeffect;
    Ref<Node> mEquipParticle;
    Ref<Node> mRemainObj;
    Ref<Sprite> mtimerSpirte;
    Ref<TimerUI> mTimer;
    const Layout* mBubbleTemplate = nullptr;
    const Layout* RewardTemplate = nullptr;
    Ref<Node> mBubbleTr;
    Ref<Node> mBubbleTrigger;

    LandScape* mLandScape = nullptr;
    Ref<BubleSpritePop> mBubble;
    // When the wait for the next bubble began; the earliest date while no clock runs.
    DateTime mLandTIme;
    // A notification is registered for the next diamond.
    bool isDiaPOP = false;
};
