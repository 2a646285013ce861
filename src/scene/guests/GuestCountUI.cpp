/*
 * Writes the size of the guest manager's list into a label each frame, and keeps a list of
 * reported guests.
 */
#include "scene/guests/GuestCountUI.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "scene/guests/GuestManager.h"
#include "scene/guests/GuestObject.h"

REGISTER_COMPONENT(GuestCountUI, Component);
REGISTER_COMPONENT(TriggerCollider, Component);

void GuestCountUI::Describe(Schema<GuestCountUI>& schema) {
    schema.Field("mTotalGuest", &GuestCountUI::mTotalGuest);
}

void GuestCountUI::Update() {
    // The label keeps its last text while there is no manager.
    if (!GuestManager::HasInstance()) return;
    SetText(mTotalGuest, "[FF7F3F]" + std::to_string(GuestManager::Instance()->mListGuest.size()));
}

void TriggerCollider::SetLIstAdd(GuestObject* guest) {
    // Does not look for duplicates: a guest reported twice is listed twice.
    guests.emplace_back(guest);
}
