/*
 * Builds a small scene of slots and runs it together with the wall clock. Both ways into a street
 * replace the scene first and load the data afterwards.
 */
#include "tests/support/SlotsFixture.h"

#include "engine/layout/Layout.h"
#include "engine/widgets/Label.h"
#include "world/buildings/BuildingSlotManager.h"
#include "world/landscapes/LandScapeSlotManager.h"

namespace {

// A mistyped path throws with its text, instead of handing on a null node.
Node& Part(const Component& slot, std::string_view path) {
    Node* part = slot.GetNode().Find(path);
    if (!part) throw std::out_of_range(std::string(path));
    return *part;
}

}  // namespace

void SlotsFixture::BuildScene() {
    static const Layout layout("Slots", "<Node><BuildingSlots/><LandScapeSlots/></Node>");
    BuildingSlotManager::Instance()->HideUI();
    LandScapeSlotManager::Instance()->HideUI();
    Destroy(mScene);
    mScene = &layout.Instantiate(nullptr);
}

void SlotsFixture::EnterStreet(int id, std::initializer_list<Shop> shops) {
    BuildScene();
    LoadStreet(id, shops);
}

void SlotsFixture::ReloadScene() {
    BuildScene();
    Restart();
}

// Each step moves the clock first, so the frame already sees the new time. Three seconds make 12
// steps of 0.25 s, a fraction that floating point holds exactly.
void SlotsFixture::Play(int seconds) {
    constexpr int kStepsPerSecond = 4;
    for (int i = 0; i < seconds * kStepsPerSecond; ++i) {
        WallClock::Advance(TimeSpan::FromSeconds(1.0 / kStepsPerSecond));
        Engine::Step(1.0f / kStepsPerSecond);
    }
}

bool SlotsFixture::Shown(const Component& slot, std::string_view path) {
    return Part(slot, path).IsActiveInTree();
}

std::string SlotsFixture::TextOf(const Component& slot, std::string_view path) {
    return Part(slot, path).GetBelow<Label>()->Text();
}
