#include "tools/tour/Tour.h"

#include <fstream>
#include <map>
#include <sstream>

#include "player/rewards/RewardPoolTable.h"
#include "scene/GameLayer.h"
#include "screens/progress/buffs/ManagementPopup.h"
#include "screens/progress/gacha/ResultGachaPopup.h"
#include "screens/progress/rewards/GoodORBadPopupData.h"
#include "screens/progress/rewards/RewardPopupData.h"
#include "screens/progress/settings/SleepModePopup.h"
#include "screens/progress/shop/ShopPopup.h"
#include "screens/street/hud/BusButton.h"
#include "screens/street/hud/GameUI.h"
#include "tools/driver/Commands.h"
#include "tools/driver/Driver.h"
#include "world/buildings/BuildingManager.h"
#include "world/landscapes/LandScapeManager.h"
#include "world/office/MyOfficeBoxAwardManager.h"
#include "world/streets/StreetManager.h"

namespace {

// Falls back to the first building if none has the grade, so a caller that needs the exact grade
// must check it. The street must have at least one building.
Building* BuildingOfGrade(int grade) {
    const auto& buildings = BuildingManager::Instance().Buildings();
    const auto found = std::ranges::find(buildings, grade, &Building::GradeLevel);
    return found == buildings.end() ? buildings.front() : *found;
}

// A remodel popup shows the grade after the building's own, so it needs one of exactly that grade. A street whose
// buildings are all at the top grade has none, and then a building of the same kind stands in, off the street.
Building* RemodelableOfGrade(int grade) {
    Building* street = BuildingOfGrade(grade);
    if (street->GradeLevel() == grade) return street;
    static std::map<int, Building> standIns;
    auto [entry, made] = standIns.try_emplace(grade, *street->Data(), 0, BuildingSlotLocateDir::Bottom, true);
    while (made && entry->second.GradeLevel() < grade) entry->second.BuildingRemodeling();
    return &entry->second;
}

Building* Construction() {
    constexpr int kSlowToBuild = 3;
    // Static because the popup receives its address, which must stay valid after Open returns.
    static Building site(*BuildingTable::GetData(kSlowToBuild), 0, BuildingSlotLocateDir::Bottom, false);
    return &site;
}

PopupDataPtr Draw() {
    std::vector<const LandScapeData*> rows;
    for (const LandScape& owned : LandScapeManager::Instance().LandScapes()) rows.push_back(owned.Data());
    // Brings the draw to exactly five: two owned landscapes A and B become A, B, A, A, A, while a
    // longer list is cut. At least one must be owned, since front() needs an element.
    rows.resize(5, rows.front());
    return std::make_shared<ResultGachaPopupData>(rows);
}

// One sample serves both the Wow and the OOPS popup.
PopupDataPtr Satisfaction() {
    const auto data = std::make_shared<GoodORBadPopupData>(BuildingType::Restaurant, 400, true);
    data->SetRewardValue(RewardType::Gold, 1'250'000);
    return data;
}

// A popup that takes data is opened with a sample of it.
void Open(PopupType type) {
    using enum PopupType;
    GameUI& hud = *GameUI::Instance();
    // Fetched for every type, even those that do not use it, so the save must own a landscape
    // whichever popup is opened.
    LandScape* landscape = &LandScapeManager::Instance().LandScapes().back();
    switch (type) {
        case Street7RewardPopup: return hud.POP_Street7Reward(std::make_shared<RewardPopupData>(0, 100, 0, false));
        case RewardPopup: return hud.POP_RewardPOPUP(std::make_shared<RewardPopupData>(10'000, 10, 1, true), {}, true);
        case GiftRewardPopup:
            return hud.POP_GiftRewardPopup(
                std::make_shared<RewardPopupData>(std::vector{RewardResult{RewardType::Diamond, 0, 3}}));
        // Since the popup shows the following grade, 2 here presents grade 3, and 4 in the next
        // case presents grade 5.
        case RemodelingPopup: return hud.POP_Remodeling(RemodelableOfGrade(2), {});
        case RemodelingMaxPopup: return hud.POP_Remodeling(RemodelableOfGrade(4), {});
        case RemodelingPreviewPopup:
            return hud.POP_RemodelingPreview(std::make_shared<PopupData_ContainBuilding>(BuildingOfGrade(3)));
        case BuildingInfoPopup: return hud.POP_BuildInfo(BuildingOfGrade(3), {}, {});
        case BuildingPopup: return hud.POP_Building(0, BuildingSlotLocateDir::Top);
        case BuildingSlotOpenPopup: return hud.POP_BuildingSlotOpenPopup({}, {});
        case ConstructionTimeReducePopup: return hud.POP_ConstructionReducePopup(Construction(), {});
        case DemolitionPopup: return hud.POP_DemoltionPopup(BuildingOfGrade(3), {});
        case RankUpPopup: return hud.ChangeRanking(6, 5);
        case AwardPopup: return hud.POP_Award(&MyOfficeBoxAwardManager::Instance().AwardList().front(), {});
        case BasicGachaPopup: return hud.POP_BasicGacha(Draw());
        case RareGachaPopup: return hud.POP_RareGacha(Draw());
        case ResultGachaPopup: return hud.POP_ResultPop(Draw(), {});
        case BuyStreetPopup:
            // Offers the street whose id follows the selected one, so the save should not stand on
            // the last street.
            return hud.POP_BuyStreetPopup(StreetTable::GetData(StreetManager::Instance().SelectStreet()->Id() + 1));
        case LandScapePopup: return hud.POP_LandScapePopup(&LandScapeTable::Datas().back());
        case LandScapeDetailPopup: return hud.POP_LandScapeDetailPopup(landscape, nullptr, {}, {});
        case RemoveDecorationPopup: return hud.POP_RemoveLandScape(landscape, {});
        case WowPopup: return hud.POP_Wow(Satisfaction());
        case OOPSPopup: return hud.POP_OOPS(Satisfaction());
        case ShopPopup: return hud.POP_ShopPop(ShopTab::Packages);
        case SleepModePopup: return hud.POP_SleepMode();
        case TouristBusPopup: return hud.POP_TouristPop(hud.GetNode().GetBelow<BusButton>());
        case WealthLackPopup: return hud.POP_BothLack();
        // Types without a case are opened by type alone. A new popup that takes data needs its own
        // case above.
        default: hud.POPUPShow(type);
    }
}

}  // namespace

std::vector<Tour::Stop> Tour::PopupStops() {
    std::vector<Stop> stops;
    // Counts through the enum's values, so they must run from 0 without gaps. SaveDataSuccessPopup
    // is the end mark: neither it nor a type placed after it gets a stop.
    for (int value = 0; value < static_cast<int>(PopupType::SaveDataSuccessPopup); ++value) {
        const auto type = static_cast<PopupType>(value);
        // The type is captured by value because the action runs after this loop has ended.
        stops.push_back({std::string(NameOf(type)), [type] { Open(type); }});
    }
    // Open shows the shop on its Packages tab; these two stops add the other tabs under names of
    // their own, so that their pictures do not overwrite it.
    stops.push_back({"ShopPopup-diamonds", [] { GameUI::Instance()->POP_ShopPop(ShopTab::Diamonds); }});
    stops.push_back({"ShopPopup-others", [] { GameUI::Instance()->POP_ShopPop(ShopTab::Others); }});
    stops.push_back({"ManagementPopup", ManagementPopup::Open});
    return stops;
}

void Tour::CloseAll() {
    PopupUI::HideAllPopup();
    // Sleep mode is looked up in the node tree and woken separately, in addition to hiding the
    // popups.
    if (auto* sleep = Node::Root().GetBelow<SleepModePopup>()) sleep->WakeUp();
}

void Tour::LoadSave(Driver& driver, const std::filesystem::path& script) {
    std::ifstream commands(script);
    std::ostringstream answers;
    // A file that cannot be opened and a script that fails end in the same error; the answers are
    // collected but not reported.
    if (!commands || !RunScript(driver, commands, answers)) throw std::runtime_error("cannot load " + script.string());
}

void Tour::MoveToStreet(Driver& driver, int street) {
    // Refers to the old layer in order to notice its end: the wait below finishes when this
    // reference turns empty. The street is selected before the reload, and a caller that went on
    // sooner could still be acting on the old scene.
    const Ref<GameLayer> before = GameLayer::Instance();
    StreetManager::Instance().MoveStreet(street);
    before->SceneLoad();
    driver.WaitUntil([&] { return !before; }, 10);
}
