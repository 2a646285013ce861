/*
 * Fills a list of statistics whose rows know what to show by their place alone. SetPopupInfo has
 * each row below the grid initialise itself, and the row uses its child index both for the key of
 * its name and as the InfoType of its value. The rows in the layout must therefore stand in the
 * order of the enum.
 */
#include "screens/progress/statistics/PlayerInfoPopup.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "foundation/Util.h"
#include "player/RecordManager.h"
#include "player/VLUser.h"
#include "ui/localisation/LangPack.h"

REGISTER_COMPONENT(PlayerInfoValue, Component);
REGISTER_COMPONENT(PlayerInfoPopup, PopupUI);

void PlayerInfoValue::Describe(Schema<PlayerInfoValue>& schema) {
    schema.Field("mName", &PlayerInfoValue::mName);
    schema.Field("mValue", &PlayerInfoValue::mValue);
}

void PlayerInfoValue::Init() {
    SetText(mName, LangPack::Get(Format("PlayerInfoPopup_Lang_{0}", ChildNum())));
    // The third row has index 2, so it is named by PlayerInfoPopup_Lang_2 and shows GachaCount.
    if (mValue) mValue->SetText(ValueOf(static_cast<InfoType>(ChildNum())));
}

std::string PlayerInfoValue::ValueOf(InfoType type) {
    const auto record = [](RecordType kind) { return Util::NumberSymbol(RecordManager::Instance().Get(kind)); };
    VLUser& user = VLUser::Instance();
    switch (type) {
        case InfoType::SellStreet: return Util::NumberSymbol(user.SellCount());
        case InfoType::TotalBuilding: return record(RecordType::BuildngCount);
        case InfoType::GachaCount: return record(RecordType::GachaCount);
        case InfoType::BoxOpen: return record(RecordType::BoxOpen);
        case InfoType::ADView: return record(RecordType::ADView);
        case InfoType::PlayerTime: {
            // Must run before TotalTime is read.
            user.SaveTotalTime();
            const TimeSpan time = user.TotalTime();
            // Days 1, hours 2, minutes 3 and seconds 4 read "1Day 2:3:4".
            return Format("{0}Day {1}:{2}:{3}", time.Days(), time.Hours(), time.Minutes(), time.Seconds());
        }
    }
    // Reached by a seventh row or later, whose index matches no InfoType.
    return "0";
}

void PlayerInfoPopup::Describe(Schema<PlayerInfoPopup>& schema) {
    schema.Field("mgrid", &PlayerInfoPopup::mgrid);
}

void PlayerInfoPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    if (mgrid) {
        for (PlayerInfoValue* row : mgrid->GetNode().GetAllBelow<PlayerInfoValue>()) row->Init();
    }
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}
