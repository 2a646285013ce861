/*
 * Fills one row per street with the property points earned there, then the current total and the
 * recorded one. The rows already exist in the layout: the popup collects the cells below the grid
 * and gives each its position, from which the cell works out its street.
 */
#include "screens/street/map/CalculatePropertyPopup.h"

#include "engine/base/Format.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "foundation/Util.h"
#include "player/RecordManager.h"
#include "player/VLUser.h"
#include "world/streets/StreetManager.h"

REGISTER_COMPONENT(StreetPropertyCell, Component);
REGISTER_COMPONENT(CalculatePropertyPopup, PopupUI);

void StreetPropertyCell::Describe(Schema<StreetPropertyCell>& schema) {
    schema.Field("mStreetName", &StreetPropertyCell::mStreetName);
    schema.Field("mPropertyStreetPoint", &StreetPropertyCell::mPropertyStreetPoint);
    schema.Field("mline", &StreetPropertyCell::mline);
}

void StreetPropertyCell::Show(int index, int points, int rowCount) {
    // Street ids start at 1 and rows at 0, so row 0 shows street 1. A row without a street keeps
    // what the layout gave it.
    const StreetData* street = StreetTable::GetData(index + 1);
    if (!street) return;
    SetText(mStreetName, Format("- {0}", street->name_eng()));
    SetText(mPropertyStreetPoint, points == 0 ? "-" : Util::NumberSymbol(points));
    // The last row has no line: with 5 rows, index 4 gives 5 and the line is hidden.
    SetActive(mline, index + 1 != rowCount);
}

void CalculatePropertyPopup::Describe(Schema<CalculatePropertyPopup>& schema) {
    schema.Field("mgrid", &CalculatePropertyPopup::mgrid);
    schema.Field("mTotalValue", &CalculatePropertyPopup::mTotalValue);
    schema.Field("mRecordPropertyValue", &CalculatePropertyPopup::mRecordPropertyValue);
}

void CalculatePropertyPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    if (mgrid) {
        const VLUser& user = VLUser::Instance();
        const std::vector<int>& points = user.GetMyPropertyPointsvalues();
        const auto cells = mgrid->GetNode().GetAllBelow<StreetPropertyCell>();
        const int count = static_cast<int>(cells.size());
        // Rows beyond the end of the points list get 0 and so show a dash.
        for (int i = 0; i < count; ++i) cells[i]->Show(i, i < std::ssize(points) ? points[i] : 0, count);
        SetText(mTotalValue, Util::NumberSymbol(user.TotalMyPropertyValue()));
        SetText(mRecordPropertyValue, Util::NumberSymbol(RecordManager::Instance().Get(RecordType::PropertyPoint)));
    }
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}
