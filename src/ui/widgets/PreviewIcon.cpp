/*
 * Fills a building's preview with the icon and marks for its grade.
 */
#include "ui/widgets/PreviewIcon.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Config.h"
#include "foundation/util/Widgets.h"
#include "world/buildings/BuildingTable.h"

REGISTER_COMPONENT(PreviewIcon, Component);

void PreviewIcon::Describe(Schema<PreviewIcon>& schema) {
    schema.Field("msprite", &PreviewIcon::msprite);
    schema.Field("mStargrid", &PreviewIcon::mStargrid);
    schema.Field("mArrow", &PreviewIcon::mArrow);
    schema.Field("mEffectGrade5", &PreviewIcon::mEffectGrade5);
}

void PreviewIcon::ShowIconInfo(const BuildingData* data, int grade) {
    // Without data the preview keeps what it showed.
    if (!data) return;
    Util::SetUISpriteFileName(msprite, data->IconName(grade), /*autoSize=*/true);
    if (mStargrid) {
        // Grade 3 turns on children 0, 1 and 2, so the grid's first children must be its stars.
        for (int star = 0; star < grade; ++star) SetActive(mStargrid->GetNode().Child(star), true);
        // Comes after the loop, so the grid is arranged with those stars already on.
        mStargrid->Reposition();
    }
    SetActive(mArrow, grade > 1);
    SetActive(mEffectGrade5, grade == Config::CONST_MAX_GRADE_LEVEL);
}
