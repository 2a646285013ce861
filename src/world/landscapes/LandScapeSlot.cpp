/*
 * Draws one place for a landscape and runs the clock behind its gold or diamond bubble. Refresh
 * looks up what is placed under the slot's child number, and its two checks hand a period to
 * RunClock, which either shows the bubble or starts the countdown and gives the seconds until the
 * check calls itself again. A tap pays, restarts the clock and runs the checks once more. Both
 * prizes share a single start time, stored per slot number, and a single bubble.
 */
#include "world/landscapes/LandScapeSlot.h"

#include "engine/base/Format.h"
#include "engine/base/Logging.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Schema.h"
#include "engine/render/Drawable.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Config.h"
#include "foundation/Stored.h"
#include "foundation/Util.h"
#include "foundation/util/Widgets.h"
#include "player/VLUser.h"
#include "player/Wealth.h"
#include "player/tutorial/TutorialManager.h"
#include "scene/effects/BubleSpritePop.h"
#include "scene/effects/GoldEffect.h"
#include "scene/effects/RewardSkeleton.h"
#include "screens/street/hud/GameUI.h"
#include "services/NotificationManager.h"
#include "ui/sound/SoundController.h"
#include "ui/widgets/TimerUI.h"
#include "world/landscapes/LandScapeManager.h"
#include "world/streets/StreetManager.h"

namespace {

constexpr int kEffectOrder = 160;
// A re-check comes this much late, so that it finds the bubble due.
constexpr float kRecheckMargin = 0.2f;
constexpr float kTimerIconScale = 0.65f;

}  // namespace

REGISTER_COMPONENT(LandScapeSlot, Component);

void LandScapeSlot::Describe(Schema<LandScapeSlot>& schema) {
    schema.Field("mGround", &LandScapeSlot::mGround);
    schema.Field("mLastPosition", &LandScapeSlot::mLastPosition);
    schema.Field("mLastOrder", &LandScapeSlot::mLastOrder);
    schema.Field("mUpgradeEffect", &LandScapeSlot::mUpgradeEffect);
    schema.Field("mEmpty", &LandScapeSlot::mEmpty);
    schema.Field("mLandscapeImg", &LandScapeSlot::mLandscapeImg);
    schema.Field("mGoldeffect", &LandScapeSlot::mGoldeffect);
    schema.Field("mEquipParticle", &LandScapeSlot::mEquipParticle);
    schema.Field("mRemainObj", &LandScapeSlot::mRemainObj);
    schema.Field("mtimerSpirte", &LandScapeSlot::mtimerSpirte);
    schema.Field("mTimer", &LandScapeSlot::mTimer);
    schema.Field("mBubbleTemplate", &LandScapeSlot::mBubbleTemplate);
    schema.Field("RewardTemplate", &LandScapeSlot::RewardTemplate);
    schema.Field("mBubbleTr", &LandScapeSlot::mBubbleTr);
    schema.Field("mBubbleTrigger", &LandScapeSlot::mBubbleTrigger);
    schema.Handler("Click_GoldDiaPop", &LandScapeSlot::Click_GoldDiaPop);
    schema.Handler("OnClick_Decoration_Slot_Left_DecoPOP", &LandScapeSlot::OnClick_Decoration_Slot_Left_DecoPOP);
    schema.Handler("OnClick_Decoration_Slot_Left", &LandScapeSlot::OnClick_Decoration_Slot_Left);
}

void LandScapeSlot::Refresh() {
    // RunClock brings the countdown back if a wait is still running, while EquipEffect has to be
    // called after a Refresh for its particles to stay.
    SetActive(mRemainObj, false);
    SetActive(mEquipParticle, false);
    // CheckDiaPopTime registers the notification anew with the time that is then left, so the old
    // one goes first, and goes too when the landscape was removed.
    if (std::exchange(isDiaPOP, false)) NotificationManager::Instance().DeleteDiaGain(ChildNum());

    LandScape* placed = LandScapeManager::Instance().GetLandScapeWithLandSlot(ChildNum());
    // A gold bubble must not pay the diamonds of a landscape that took its place.
    if (placed != mLandScape) DestoryBubble();
    mLandScape = placed;
    // The stored start has to be read before RefreshLandScapeImg: its checks would otherwise begin
    // the wait now, and its save would overwrite the stored start.
    if (mLandScape) LoadGoldPop_LandData();

    VLUser& user = VLUser::Instance();
    // With 3 bottom and 2 top building slots, child numbers up to 5 are open.
    const bool open = ChildNum() <= user.GetBuildingSlotCount(BuildingSlotLocateDir::Bottom) +
                                        user.GetBuildingSlotCount(BuildingSlotLocateDir::Top);
    GetNode().SetActive(open);
    if (open) {
        KeepOnStreet();
        RefreshLandScapeImg();
    } else if (mLandScape) {
        // The pointer is already null when RealeaseSlot runs, so whatever that call sets off finds
        // this slot empty.
        std::exchange(mLandScape, nullptr)->RealeaseSlot();
    }
}

// The last slot's own place is on the very end of the street, where the camera shows only half of it.
void LandScapeSlot::KeepOnStreet() {
    using enum BuildingSlotLocateDir;
    // Counts the street's full rows, not what the player has opened: 5 bottom and 4 top slots make
    // child number 9 the last.
    const Street& street = *StreetManager::Instance().SelectStreet();
    if (!mGround || ChildNum() != street.SlotCount(Bottom) + street.SlotCount(Top)) return;
    mGround->SetPosition(mLastPosition);
    if (auto* panel = GetNode().Get<Panel>()) panel->SetOrder(mLastOrder);
}

void LandScapeSlot::RefreshLandScapeImg() {
    SetActive(mEmpty, !mLandScape);
    SetActive(mLandscapeImg, mLandScape != nullptr);
    SetActive(mUpgradeEffect, mLandScape && mLandScape->CanUpgrade());
    if (mLandScape) Util::SetUISpriteFileName(mLandscapeImg, mLandScape->Data()->PictureName(), true);
    // The checks come before the save because RunClock may set a new start, which would otherwise
    // be lost with the next load.
    CheckDiaPopTime();
    CheckGoldPopTime();
    SaveGoldDiaPOP_LandData();
}

bool LandScapeSlot::IsGoldPopLand() const {
    return mLandScape && mLandScape->Data()->HasSkill(SkillType::BubbleGoldPop);
}

bool LandScapeSlot::IsDiaPopLand() const {
    return mLandScape && mLandScape->Data()->HasSkill(SkillType::BubbleDiaPop);
}

int64_t LandScapeSlot::GetGoldPop() const {
    return mLandScape ? mLandScape->Data()->BubbleGold(mLandScape->GetBuffValue(SkillType::BubbleGoldPop)) : 0;
}

int LandScapeSlot::GetDiaPop() const {
    // The level plays no part: a landscape of grade 3 pays 3 diamonds.
    return mLandScape ? mLandScape->Data()->Grade : 0;
}

std::string LandScapeSlot::ClockKey() const {
    return Format(Config::SAVE_LANDSCAPE_GOLDDIAPOP_FORMAT, ChildNum());
}

void LandScapeSlot::LoadGoldPop_LandData() {
    mLandTIme = Stored::GetDate(ClockKey()).value_or(mLandTIme);
}

void LandScapeSlot::SaveGoldDiaPOP_LandData() {
    // Resetting the start when no bubble skill is here makes the next landscape that has one wait
    // its full period, instead of inheriting an old start.
    if (!IsGoldPopLand() && !IsDiaPopLand()) mLandTIme = DateTime();
    Stored::SetDate(ClockKey(), mLandTIme);
}

void LandScapeSlot::CheckGoldPopTime() {
    // Drops a pending call before the skill test, so repeated refreshes leave at most one waiting
    // and a removed landscape leaves none.
    CancelInvoke(&LandScapeSlot::CheckGoldPopTime);
    if (!IsGoldPopLand()) return;
    const auto left = RunClock(Prize::Gold, TimeSpan::FromMinutes(Config::CONST_LANDSCAPE_GOLDPOP_TIMEVALUE_MIN));
    if (!left) return;
    Invoke(&LandScapeSlot::CheckGoldPopTime, *left + kRecheckMargin);
    LogInfo(Format("{0} slot goldPop Left After {1} Sec", ChildNum(), *left + kRecheckMargin));
}

void LandScapeSlot::CheckDiaPopTime() {
    CancelInvoke(&LandScapeSlot::CheckDiaPopTime);
    if (!IsDiaPopLand()) return;
    isDiaPOP = true;
    // Here the skill shortens the wait, whereas a gold skill raises the amount and leaves the
    // period fixed.
    const float hours = LandScapeData::BubbleDiaHours(mLandScape->GetBuffValue(SkillType::BubbleDiaPop));
    const auto left = RunClock(Prize::Dia, TimeSpan::FromHours(hours));
    if (!left) return;
    NotificationManager::Instance().AddDiaGain(ChildNum(), *left);
    Invoke(&LandScapeSlot::CheckDiaPopTime, *left + kRecheckMargin);
    LogInfo(Format("{0} slot diaPop Left After {1} Sec", ChildNum(), *left + kRecheckMargin));
}

std::optional<float> LandScapeSlot::RunClock(Prize prize, TimeSpan period) {
    const DateTime now = WallClock::Now();
    // A start that lies ahead, after the device's clock was put back, would hold the bubble up for that long.
    if (mLandTIme == DateTime() || mLandTIme > now) mLandTIme = now;
    // A bubble that is out stops the clock, and the empty result keeps the callers from scheduling
    // another check.
    if (mBubble) return std::nullopt;

    // With a period of 30 minutes and a start 10 minutes ago, 20 minutes remain and the result is
    // 1200 seconds.
    const TimeSpan left = period - (now - mLandTIme);
    if (left <= TimeSpan()) {
        ShowBubble(prize);
        return std::nullopt;
    }
    const auto seconds = static_cast<float>(left.TotalSeconds());
    TimerSetting(prize, seconds);
    return seconds;
}

void LandScapeSlot::TimerSetting(Prize prize, float seconds) {
    SetActive(mRemainObj, true);
    if (mtimerSpirte) {
        Util::SetUISpriteFileName(mtimerSpirte, prize == Prize::Gold ? "icon_gold_white" : "icon_dia_white", true);
        mtimerSpirte->GetNode().SetScale(kTimerIconScale);
    }
    if (!mTimer) return;
    mTimer->Reset();
    mTimer->setTextType(TimerUI::TextType::HHMMSS);
    // To a date, because frames taken off many hours in single precision would drift by minutes.
    mTimer->startTimer(WallClock::Now().AddSeconds(seconds));
    // Reaching zero only hides the countdown; the bubble comes from the check that was scheduled
    // slightly later.
    mTimer->setFinishedCallback([this] { SetActive(mRemainObj, false); });
}

void LandScapeSlot::ShowBubble(Prize prize) {
    SetActive(mRemainObj, false);
    SetActive(mBubbleTrigger, true);
    mBubble = Instantiate<BubleSpritePop>(mBubbleTemplate, mBubbleTr);
    if (!mBubble) return;
    if (prize == Prize::Gold) {
        mBubble->ShowGold(SortingLayer::LandScape, kEffectOrder, BubblePopType::Gold, {});
    } else {
        mBubble->ShowDia(SortingLayer::LandScape, kEffectOrder, BubblePopType::Dia, {});
    }
}

void LandScapeSlot::DestoryBubble() {
    if (mBubble) mBubble->DestroyEffect();
    SetActive(mBubbleTrigger, false);
}

void LandScapeSlot::Click_GoldDiaPop() {
    // Set before the checks below, which would find the old start already due. The new wait counts
    // from the tap, so time a bubble stood uncollected earns nothing.
    mLandTIme = WallClock::Now();
    SaveGoldDiaPOP_LandData();
    if (IsGoldPopLand()) {
        const int64_t gold = GetGoldPop();
        Wealth::Instance().AddGold(gold);
        CreateRewardEffect(Prize::Gold, gold);
    }
    if (IsDiaPopLand()) {
        Wealth::Instance().AddDiamond(GetDiaPop());
        CreateRewardEffect(Prize::Dia, GetDiaPop());
    }
    // The bubble goes first, since RunClock gives up while one is out.
    DestoryBubble();
    CheckGoldPopTime();
    CheckDiaPopTime();
}

void LandScapeSlot::CreateRewardEffect(Prize prize, int64_t amount) {
    if (!RewardTemplate) return;
    if (mGoldeffect) {
        SetActive(mGoldeffect, true);
        mGoldeffect->SetLabel(Util::NumberSymbol(amount, true), prize != Prize::Gold);
        mGoldeffect->PlayFowardAnimation();
    }
    SoundController::Instance().EffectReward();
    if (auto* reward = Instantiate<RewardSkeleton>(RewardTemplate, mBubbleTr)) {
        reward->GetNode().SetLayer(Layer::InGame);
        reward->SkeletonAnimationDo(prize == Prize::Gold ? RewardSkeletonSkinName::gold : RewardSkeletonSkinName::dia,
                                    kEffectOrder, SortingLayer::LandScape, {});
    }
}

void LandScapeSlot::OnClick_Decoration_Slot_Left_DecoPOP() {
    GameUI::Instance()->POP_DecorationPopup(this, nullptr);
    TutorialManager::TutorialFirstEvent(QuestType::LandScapeGacha);
}

void LandScapeSlot::OnClick_Decoration_Slot_Left() {
    // An empty slot opens nothing. The popup receives Refresh as a callback, so a change made
    // there can be drawn here.
    if (mLandScape)
        GameUI::Instance()->POP_LandScapeDetailPopup(
            mLandScape, this, [this] { Refresh(); }, nullptr);
}
