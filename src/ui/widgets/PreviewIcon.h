#pragma once

#include "engine/scene/Node.h"

class Grid;
class Sprite;
struct BuildingData;

// A building as it looks at one grade, with that many stars.
class PreviewIcon final : public Component {
public:
    static void Describe(Schema<PreviewIcon>& schema);

    void ShowIconInfo(const BuildingData* data, int grade);

private:
    Ref<Sprite> msprite;
    Ref<Grid> mStargrid;
    Ref<Node> mArrow;
    Ref<Node> mEffectGrade5;
};
