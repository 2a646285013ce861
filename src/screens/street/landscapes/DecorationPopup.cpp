/*
 * Shows every landscape in the table as a cell in rows of four, and sells the basic and the rare
 * draw. SetPopupInfo stores the slot first, because each cell is handed it on creation, then fills
 * in prices, cells and info frames before the base class opens the popup. A draw takes payment,
 * opens its result through VLUtil and then redraws the cells and prices, as both depend on what
 * the player now owns.
 */
#include "screens/street/landscapes/DecorationPopup.h"

#include "engine/layout/Layout.h"
#include "engine/layout/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/ConfigTable.h"
#include "foundation/Util.h"
#include "foundation/VLUtil.h"
#include "player/RecordManager.h"
#include "player/VLUser.h"
#include "player/Wealth.h"
#include "scene/GameLayer.h"
#include "screens/PayDiamonds.h"
#include "screens/street/hud/GameUI.h"
#include "screens/street/landscapes/LandScapeCell.h"
#include "ui/sound/SoundController.h"
#include "ui/widgets/AlignTools.h"
#include "world/landscapes/LandScape.h"
#include "world/landscapes/LandScapeSlot.h"

REGISTER_COMPONENT(DecorationPopup, PopupUI);

namespace {

constexpr int kCellsPerRow = 4;
constexpr float kDiaIconScale = 0.65f;
constexpr float kTicketIconScale = 0.8f;

int BasicGachPrice() {
    return VLUser::Instance().GetBasicGachaPriceValue();
}

// A single ticket is enough for a rare draw, and tickets are spent before diamonds.
bool RareGachaTakesTicket() {
    return Wealth::Instance().VipGachaTicket() >= 1;
}

}  // namespace

void DecorationPopup::Describe(Schema<DecorationPopup>& schema) {
    schema.Field("mSkeletons", &DecorationPopup::mSkeletons);
    schema.Field("BasicPriceLabel", &DecorationPopup::BasicPriceLabel);
    schema.Field("RareWealthType", &DecorationPopup::RareWealthType);
    schema.Field("RarePriceLabel", &DecorationPopup::RarePriceLabel);
    schema.Field("mBasicAlign", &DecorationPopup::mBasicAlign);
    schema.Field("mRareAlign", &DecorationPopup::mRareAlign);
    schema.Field("mPrefab", &DecorationPopup::mPrefab);
    schema.Field("mCellContainerOrigin", &DecorationPopup::mCellContainerOrigin);
    schema.Field("mScrollviewGrid", &DecorationPopup::mScrollviewGrid);
    schema.Field("InfoFrames", &DecorationPopup::InfoFrames);
    schema.Field("mLandInfo", &DecorationPopup::mLandInfo);
    schema.Field("mTicketInfo", &DecorationPopup::mTicketInfo);
    schema.Field("mInfoPanel", &DecorationPopup::mInfoPanel);
    schema.Handler("Click_BasicGach", &DecorationPopup::Click_BasicGach);
    schema.Handler("Click_RareGach", &DecorationPopup::Click_RareGach);
    schema.Handler("Click_BasicInfoBtn", &DecorationPopup::Click_BasicInfoBtn);
    schema.Handler("Click_RareInfoBtn", &DecorationPopup::Click_RareInfoBtn);
    schema.Handler("Click_LandscapeInfo", &DecorationPopup::Click_LandscapeInfo);
    schema.Handler("Click_TicketInfo", &DecorationPopup::Click_TicketInfo);
}

void DecorationPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    if (const auto own = DataAs<DecorationPopupData>(data)) mSlot = own->mslot;
    SettingGachaSetting();
    CreateCells();
    InfoInit();
    // Places the figures one step above LowDepth in the foreground layer.
    for (Skeleton* figure : mSkeletons) SetSorting(figure, SortingLayer::ForeGround, LowDepth + 1);
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}

// Runs on opening, after each draw and when a cell asks for it, so the prices are read afresh each
// time. With one ticket left the rare button shows the ticket icon and "-1"; with none it shows
// the diamond icon and the price from the table.
void DecorationPopup::SettingGachaSetting() {
    SetText(BasicPriceLabel, Util::NumberSymbol(BasicGachPrice(), true));
    Realign(mBasicAlign);

    const bool ticket = RareGachaTakesTicket();
    SetSprite(RareWealthType, Wealth::GetStringWealth(ticket ? WealthType::VipGachaTicket : WealthType::Dia));
    if (RareWealthType) RareWealthType->GetNode().SetScale(ticket ? kTicketIconScale : kDiaIconScale);
    SetText(RarePriceLabel, ticket ? "-1" : std::to_string(ConfigTable::RareGachaPriceValue()));
    Realign(mRareAlign);
}

void DecorationPopup::CreateCells() {
    if (!mCellContainerOrigin || !mScrollviewGrid || !mPrefab) return;
    Node& list = mScrollviewGrid->GetNode();
    Node* cells = nullptr;
    for (const LandScapeData& row : LandScapeTable::Datas()) {
        // A new row starts when there is none yet or the current one is full. Nine landscapes give
        // rows of 4, 4 and 1. The count is of the container's children, so the row layout's first
        // child must start out empty.
        if (!cells || cells->ChildCount() == kCellsPerRow) cells = mCellContainerOrigin->Instantiate(&list).Child(0);
        CreateLandScapeCell(row, cells);
    }
    // The grids are laid out once, after the last cell is in place.
    for (Grid* grid : list.GetAllBelow<Grid>()) grid->Reposition();
}

void DecorationPopup::CreateLandScapeCell(const LandScapeData& row, Node* parent) {
    auto* cell = Instantiate<LandScapeCell>(mPrefab, parent);
    if (!cell) return;
    const LandScape* selected = mSlot ? mSlot->GetLandScape() : nullptr;
    const Action refresh = [this] { SettingGachaSetting(); };
    // The cell passes this action on to the detail popup, so it holds a Ref and does nothing if
    // the collection has gone by then.
    const Action close = [self = Ref(this)] {
        if (self) self->HideAction_Cancel();
    };
    // The selected landscape is recognised by the address of its row, so both sides must point
    // into the same table.
    cell->InitSetting(row, mSlot, refresh, close, selected && selected->Data() == &row);
    mCells.push_back(cell);
}

void DecorationPopup::RefreshCells() {
    // Existing cells are redrawn in place. The mark of the selected cell is set on creation and
    // stays as it was.
    for (LandScapeCell* cell : mCells) cell->SettingObj();
    SettingGachaSetting();
}

void DecorationPopup::Click_BasicGach() {
    // If the gold does not suffice, the player gets the notice instead, and no draw is counted or
    // logged.
    if (!Wealth::Instance().UseGold(BasicGachPrice())) return GameUI::Instance()->POP_GoldLack();
    RecordManager::Instance().Add(RecordType::GachaCount, 1);
    GameLayer::AnalyticsLogEvent(LogEventName::gacha_nor);
    VLUtil::POP_BasicGacha();
    RefreshCells();
}

void DecorationPopup::Click_RareGach() {
    // Read once, before paying, because the payment can change the answer. With one ticket, asking
    // again after UseTicket would find none and log the draw as paid with diamonds.
    const bool ticket = RareGachaTakesTicket();
    const bool paid = ticket ? Wealth::Instance().UseTicket(1) : PayDiamonds(ConfigTable::RareGachaPriceValue());
    if (!paid) return;
    VLUtil::POP_RareGacha();
    RecordManager::Instance().Add(RecordType::GachaCount, 1);
    RefreshCells();
    GameLayer::AnalyticsLogEvent(ticket ? LogEventName::gacha_vip_ticket : LogEventName::gacha_vip_dia);
}

void DecorationPopup::InfoInit() {
    // IsInfoOn starts as false, so this hides the frames when the popup opens.
    for (Node* frame : InfoFrames) SetActive(frame, IsInfoOn);
    SetActive(mLandInfo, IsInfoOn);
    SetActive(mTicketInfo, IsInfoOn);
}

// Gives the shared panel and the chosen frame the same new state: the first tap shows both, and a
// second tap on the same button hides them.
void DecorationPopup::ToggleInfo(Node* frame) {
    SoundController::Instance().EffectMainBTN();
    IsInfoOn = !IsInfoOn;
    SetActive(mInfoPanel, IsInfoOn);
    SetActive(frame, IsInfoOn);
}
