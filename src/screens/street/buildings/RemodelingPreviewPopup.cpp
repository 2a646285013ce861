/*
 * Fills one preview icon for each grade from the building data handed in, and fills none unless
 * the layout holds exactly as many icons as there are grades.
 */
#include "screens/street/buildings/RemodelingPreviewPopup.h"

#include "engine/layout/Schema.h"
#include "foundation/Config.h"
#include "ui/widgets/PreviewIcon.h"

REGISTER_COMPONENT(RemodelingPreviewPopup, PopupUI);

void RemodelingPreviewPopup::Describe(Schema<RemodelingPreviewPopup>& schema) {
    schema.Field("mPreviewIcons", &RemodelingPreviewPopup::mPreviewIcons);
}

void RemodelingPreviewPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    const auto held = DataAs<PopupData_ContainBuilding>(data);
    if (held && std::ssize(mPreviewIcons) == Config::CONST_MAX_GRADE_LEVEL) {
        for (int grade = 1; grade <= Config::CONST_MAX_GRADE_LEVEL; ++grade) {
            // Grades count from 1 and icons from 0, so grade 1 goes to icon 0. An empty reference
            // is skipped.
            if (PreviewIcon* icon = mPreviewIcons[grade - 1]) icon->ShowIconInfo(held->mbuildingData, grade);
        }
    }
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}
