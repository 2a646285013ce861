/*
 * Keeps the row's LandScapeSlot components in a list and passes calls on to them. InitSlot fills
 * that list from the base class's nodes and refreshes every slot, so it has to run before the
 * other calls find anything. The manager only forwards to its controller, if it has one.
 */
#include "world/landscapes/LandScapeSlotManager.h"

#include "engine/base/Format.h"
#include "engine/base/Logging.h"
#include "engine/layout/Schema.h"
#include "world/landscapes/LandScapeSlot.h"

REGISTER_COMPONENT(LandScapeSlotController, SlotController);
REGISTER_COMPONENT(LandScapeSlotManager, Component);

void LandScapeSlotController::InitSlot() {
    SlotController::InitSlot();
    // Without this a second InitSlot would list the slots twice.
    m_LandScapeSlots.clear();
    for (Node* node : mSlots) m_LandScapeSlots.push_back(node->Get<LandScapeSlot>());
    initRefresh();
}

void LandScapeSlotController::initRefresh() {
    Refresh();
    LogInfo(Format("active Landscape is {0}", m_LandScapeSlots.size()));
}

void LandScapeSlotController::Refresh() {
    for (LandScapeSlot* slot : m_LandScapeSlots) slot->Refresh();
}

LandScapeSlot* LandScapeSlotController::GetSlot(int index) const {
    return index >= 0 && index < std::ssize(m_LandScapeSlots) ? m_LandScapeSlots[index] : nullptr;
}

void LandScapeSlotController::SetSlot(int buildingCount) {
    // With 4 buildings, child numbers up to 4 show. A slot's next Refresh decides again from the
    // player's own slot counts.
    for (LandScapeSlot* slot : m_LandScapeSlots) SetActive(slot, slot->ChildNum() <= buildingCount);
}

void LandScapeSlotManager::Describe(Schema<LandScapeSlotManager>& schema) {
    schema.Field("mSlotcontroller", &LandScapeSlotManager::mSlotcontroller);
}

void LandScapeSlotManager::InitSlotController() {
    if (mSlotcontroller) mSlotcontroller->InitSlot();
}

void LandScapeSlotManager::InitRefresh() {
    if (mSlotcontroller) mSlotcontroller->initRefresh();
}

void LandScapeSlotManager::Refresh() {
    if (mSlotcontroller) mSlotcontroller->Refresh();
}

LandScapeSlot* LandScapeSlotManager::GetSlot(int index) const {
    return mSlotcontroller ? mSlotcontroller->GetSlot(index) : nullptr;
}

void LandScapeSlotManager::SetSlot(int buildingCount) {
    if (mSlotcontroller) mSlotcontroller->SetSlot(buildingCount);
}
