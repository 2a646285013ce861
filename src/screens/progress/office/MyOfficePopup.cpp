/*
 * Shows the office room with its reward boxes, an animated figure and a countdown. The box counts
 * and the remaining time come from MyOfficeBoxAwardManager; the popup itself only counts the boxes
 * it has put on the floor, and CreateBox adds more until that count reaches the manager's. A newly
 * created box starts that routine again, an opened one reports to OnBoxOpened, and both renew the
 * notice and the timer.
 */
#include "screens/progress/office/MyOfficePopup.h"

#include "engine/base/Logging.h"
#include "engine/base/Random.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Config.h"
#include "foundation/util/Widgets.h"
#include "screens/progress/office/MyRewardCell.h"
#include "screens/street/hud/GameUI.h"
#include "ui/localisation/LangPack.h"
#include "ui/sound/SoundController.h"
#include "ui/widgets/TimerUI.h"
#include "world/office/MyOfficeBoxAwardManager.h"

REGISTER_COMPONENT(MyOfficePopup, PopupUI);

namespace {

// The names are the animations to play, and the index also goes to the sound controller, so a
// change of order changes which sound goes with which animation.
enum class OfficeDavidAnim { idle, happy, curiosity };
ENUM_NAMES(OfficeDavidAnim, "idle", "happy", "curiosity");

// The room lies behind the popup's own panel, by this many orders.
constexpr int kRoomBehind = 16;
// A smaller number lies further forward. With LowDepth at 100 the room starts at 84, the figure is
// at 88, the notice at 89 and the boxes at 90.
constexpr int kGuideBehind = 12;
constexpr int kNoticeBehind = 11;
constexpr int kBoxesBehind = 10;

}  // namespace

void MyOfficePopup::Describe(Schema<MyOfficePopup>& schema) {
    schema.Field("mRemainObj", &MyOfficePopup::mRemainObj);
    schema.Field("mRemainTime", &MyOfficePopup::mRemainTime);
    schema.Field("mSkeletonDavid", &MyOfficePopup::mSkeletonDavid);
    schema.Field("mBoxPrefab", &MyOfficePopup::mBoxPrefab);
    schema.Field("mBoxTransform", &MyOfficePopup::mBoxTransform);
    schema.Field("mLangNoti", &MyOfficePopup::mLangNoti);
    schema.Field("mLangPanel", &MyOfficePopup::mLangPanel);
    schema.Field("mBackImgs", &MyOfficePopup::mBackImgs);
    schema.Handler("Click_RestartBtn", &MyOfficePopup::Click_RestartBtn);
    schema.Handler("Click_Ranking", &MyOfficePopup::Click_Ranking);
    schema.Handler("Click_Back", &MyOfficePopup::Click_Back);
}

void MyOfficePopup::OnEnable() {
    MyOfficeBoxAwardManager::OnCreateBox().Add(this, &MyOfficePopup::GameUI_OnCreateBox);
}

void MyOfficePopup::OnDisable() {
    MyOfficeBoxAwardManager::OnCreateBox().Remove(this);
}

void MyOfficePopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    SoundController::Instance().Effect_MyOfficePopup();
    InitDavidSkeleton(LowDepth - kGuideBehind);
    BackImgSettng(LowDepth - kRoomBehind);
    StartRoutine(CreateBox());
    Util::SetPanelDepth(mLangPanel, LowDepth - kNoticeBehind);
    RefreshPopup();
    // The caller's cancel action runs first, then the HUD icon is refreshed. The wrapper captures
    // that action and not the popup, so it does not depend on the popup's lifetime.
    PopupUI::SetPopupInfo(type, data, ok, [cancel] {
        Run(cancel);
        GameUI::Instance()->RefreshMyOfficeIcon();
    });
}

void MyOfficePopup::InitDavidSkeleton(int sort) {
    if (!mSkeletonDavid) return;
    mSkeletonDavid->SetSortingOrder(sort);
    mSkeletonDavid->Initialize();
    mSkeletonDavid->Play(NameOf(OfficeDavidAnim::idle), true);
    // The first change comes after one full interval, so idle plays until then. Without a skeleton
    // this line is not reached, which lets SetDavidSkeleton use the pointer unchecked.
    InvokeRepeating(&MyOfficePopup::SetDavidSkeleton, Config::CONST_OFFICE_DAVID_ANI_TIME,
                    Config::CONST_OFFICE_DAVID_ANI_TIME);
}

void MyOfficePopup::SetDavidSkeleton() {
    const int index = GameRandom().Range(0, EnumCount<OfficeDavidAnim>());
    const std::string_view animation = NameOf(static_cast<OfficeDavidAnim>(index));
    LogInfo(Format("anim = {0}", animation));
    SoundController::Instance().Effect_MyOfficeDavid_Animation(index);
    mSkeletonDavid->Play(animation, true);
}

void MyOfficePopup::BackImgSettng(int sort) {
    // Each image lies one order above the one before. The room starts 16 behind and the figure is
    // 12 behind, so four images fit beneath it and a fifth would share its order.
    for (Sprite* image : mBackImgs) Util::SetSkeletonDepth(image, sort++);
}

Routine MyOfficePopup::CreateBox() {
    constexpr float kSecondsApart = 0.1f;
    while (mBoxTransform && mBoxesOnFloor < MyOfficeBoxAwardManager::Instance().CurrentBoxCount()) {
        // Counted before the pause, so that a second routine started meanwhile does not add the
        // same box. With 3 boxes in the manager and 1 on the floor, two routines together add 2. A
        // failed Instantiate is counted too, so the loop still ends.
        ++mBoxesOnFloor;
        if (auto* cell = Instantiate<MyRewardCell>(mBoxPrefab, mBoxTransform)) {
            cell->Setting(MyOfficeBox(), LowDepth - kBoxesBehind, [this] { OnBoxOpened(); });
        }
        co_await Seconds{kSecondsApart};
    }
}

void MyOfficePopup::OnBoxOpened() {
    // Without this, the floor count would stay too high and a later CreateBox would stop before
    // all the boxes were out.
    --mBoxesOnFloor;
    RefreshPopup();
}

void MyOfficePopup::GameUI_OnCreateBox() {
    LogInfo("Myoffice Popup Event ");
    StartRoutine(CreateBox());
    RefreshPopup();
}

void MyOfficePopup::RefreshPopup() {
    const auto& office = MyOfficeBoxAwardManager::Instance();
    CheckRemainObj();
    SetText(mLangNoti, LangPack::Get("MyOfficePopup_Box_Noti", office.CurrentBoxCount(), office.GetBoxCount()));
}

void MyOfficePopup::CheckRemainObj() {
    const auto& office = MyOfficeBoxAwardManager::Instance();
    SetActive(mRemainObj, office.IsCreateBox());
    if (!mRemainTime) return;
    // Used both at once, when no box is being created, and as the callback when the countdown
    // ends.
    const auto stop = [this] {
        mRemainTime->stopTimer();
        mRemainTime->SetValue("00:00");
    };
    if (!office.IsCreateBox()) return stop();
    LogInfo(Format("CheckRemainObj = {0}", office.RemainTime()));
    // Each refresh starts the countdown over from the manager's remaining time, so repeated calls
    // do not lengthen the wait.
    mRemainTime->Reset();
    mRemainTime->setTextType(TimerUI::TextType::MMSS);
    mRemainTime->setFinishedCallback(stop);
    mRemainTime->startTimer(office.RemainTime());
}

void MyOfficePopup::Click_RestartBtn() {
    LogInfo("Restart Btn");
    GameUI::Instance()->POP_ReBirth();
}

void MyOfficePopup::Click_Ranking() {
    LogInfo("My Rangking");
    GameUI::Instance()->POP_PropertyRanking();
}
