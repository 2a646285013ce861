#pragma once

#include "tests/support/Frames.h"
#include "tests/support/WorldFixture.h"

// The town with its building and landscape slots in the scene, but no guests, camera or HUD.
class SlotsFixture : public WorldFixture {
protected:
    // As `LoadStreet`, in a scene made anew.
    void EnterStreet(int id, std::initializer_list<Shop> shops);
    void ReloadScene();

    // Runs frames while the wall clock keeps pace.
    static void Play(int seconds);
    // For a node below a slot.
    static bool Shown(const Component& slot, std::string_view path);
    static std::string TextOf(const Component& slot, std::string_view path);

private:
    void BuildScene();

    Ref<Node> mScene;
};
