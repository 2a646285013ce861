#pragma once

#include "engine/scene/Node.h"

// Makes a piece of scenery larger by a multiple of the view, so that no window is wide or tall enough to show its end.
class Outgrow final : public Component {
public:
    static void Describe(Schema<Outgrow>& schema);

    void OnCreate() override;

private:
    void Fit();

    Vec2 mViews{0};
    Vec2 mLaidOutSize{0};
};
