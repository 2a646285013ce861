/*
 * Colours the bonus button and manages the list behind it. CheckBuff is the refresh from outside,
 * and it touches the rows only while the list is open; opening the list fills them again, so a
 * closed list may be stale without harm.
 */
#include "screens/progress/buffs/BuffBtn.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Util.h"
#include "screens/progress/buffs/BuffViewCell.h"
#include "screens/street/hud/GameUI.h"
#include "ui/sound/SoundController.h"
#include "world/landscapes/LandScapeManager.h"

REGISTER_COMPONENT(BuffBtn, Component);

void BuffBtn::Describe(Schema<BuffBtn>& schema) {
    schema.Field("mBuffboxFrame", &BuffBtn::mBuffboxFrame);
    schema.Field("mBuffGrid", &BuffBtn::mBuffGrid);
    schema.Field("mBuffSprite", &BuffBtn::mBuffSprite);
    schema.Handler("OnClick", &BuffBtn::OnClick);
}

void BuffBtn::CheckBuff() {
    // A street price factor of 1 means prices are unchanged, so it has to exceed 1 to count as a
    // bonus.
    const bool any = LandScapeManager::Instance().IsBuffCheck() || BuffViewCell::StreetPriceFactor() > 1;
    SetColor(mBuffSprite, any ? Util::ActiveBuffColor : Util::GrayColor);
    if (IsActive(mBuffboxFrame)) SettingBuff();
}

void BuffBtn::OnClick() {
    SoundController::Instance().EffectMainBTN();
    ActiveBuffBox();
}

void BuffBtn::ActiveBuffBox() {
    if (!mBuffboxFrame) return;
    mBuffboxFrame->SetActive(!mBuffboxFrame->IsActive());
    // The rest is for opening: the rows are brought up to date, and the other top notes are folded
    // away from this one.
    if (!mBuffboxFrame->IsActive()) return;
    SettingBuff();
    if (GameUI::HasInstance()) GameUI::Instance()->FoldTopNotesBesides(*this);
}

void BuffBtn::CloseBuffBox() {
    SetActive(mBuffboxFrame, false);
}

void BuffBtn::SettingBuff() {
    initSettingbuffcells();
    for (BuffViewCell* cell : buffcells) cell->CellSetting();
}

void BuffBtn::initSettingbuffcells() {
    // The rows are collected once and kept as plain pointers, so rows added to the grid later are
    // not picked up. An empty result is looked for again on the next call.
    if (mBuffGrid && buffcells.empty()) buffcells = mBuffGrid->GetNode().GetAllBelow<BuffViewCell>();
}
