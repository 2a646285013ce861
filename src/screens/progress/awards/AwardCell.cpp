/*
 * Draws one award and reacts to a tap on it. Start ties the cell to the award at its own index in
 * the manager's list, and Refresh and OnClick do nothing when there is none.
 */
#include "screens/progress/awards/AwardCell.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "player/Award.h"
#include "screens/street/hud/GameUI.h"
#include "ui/alerts/AlertManager.h"
#include "ui/sound/SoundController.h"
#include "world/office/MyOfficeBoxAwardManager.h"

REGISTER_COMPONENT(AwardCell, BVBehaviour);

void AwardCell::Describe(Schema<AwardCell>& schema) {
    schema.Field("mBadge", &AwardCell::mBadge);
    schema.Field("mBlack", &AwardCell::mBlack);
    schema.Field("mName", &AwardCell::mName);
    schema.Handler("OnClick", &AwardCell::OnClick);
}

void AwardCell::Start() {
    std::vector<Award>& awards = MyOfficeBoxAwardManager::Instance().AwardList();
    // A cell past the end of the list, or one whose award has no data, stays unbound. The pointer
    // leads into the manager's own vector, so it holds only as long as that vector does not move
    // its elements.
    if (ChildNum() < std::ssize(awards) && awards[ChildNum()].Data()) award = &awards[ChildNum()];
    Refresh();
}

void AwardCell::Refresh() {
    if (!award) return;
    SetText(mName, award->Data()->name());
    SetActive(mBlack, !award->IsComplete);
    SetActive(mBadge, award->IsReward());
}

void AwardCell::OnClick() {
    if (!award) return;
    if (!award->IsComplete) {
        return AlertManager::Instance()->ShowNoticeText(AlertManager::NoticeType::Award, nullptr, award->Data()->id);
    }
    SoundController::Instance().EffectMainBTN();
    // Claiming happens in the popup, so its callback redraws the cell to bring up the badge. The
    // reference covers a cell that is destroyed before then.
    GameUI::Instance()->POP_Award(award, [self = Ref(this)] {
        if (self) self->Refresh();
    });
}
