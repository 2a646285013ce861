/*
 * Fills a building's row from JSON, column by column, and builds the grade-dependent names from
 * the patterns stored in it. Init has to run before the name methods give anything useful, because
 * they format the loaded text.
 */
#include "world/buildings/BuildingTable.h"

#include "engine/base/Format.h"
#include "foundation/Util.h"
#include "ui/localisation/LangPack.h"

void BuildingData::Init(const JSONObject& data) {
    // The base part of the row is read first, then the columns that belong to buildings.
    BVEntity::Init(data);
    NoonType = Util::Parse<Time12Hour>(data.GetString("NoonType"));
    BasicPrice = data.GetInt("BasicPrice");
    BasicSeat = data.GetInt("BasicSeat");
    BasicWating = data.GetInt("BasicWating");
    OpenStreetIndex = data.GetInt("OpenStreetIndex");
    GuestUseTime = data.GetInt("GuestUseTime");
    Multiple_UpgradePrice = data.GetFloat("Multiple_UpgradePrice");
    BuildType = Util::Parse<BuildingType>(data.GetString("BuildType"));
    BuildRequireType = Util::Parse<WealthType>(data.GetString("BuildRequireType"));
    BuildRequireValue = data.GetInt("BuildRequireValue");
    BuildTime = data.GetInt("BuildTime");
    MaxBuildingLevel = data.GetInt("MaxBuildingLevel");
    TypeIconName = data.GetString("TypeIconName");
    Icon_BuildingFormat = data.GetString("Icon_BuildingFormat");
    RemodelingLangCode = data.GetString("RemodelingLangCode");
    BuildingImgFormat = data.GetString("BuildingImgFormat");
    RemodelingCosts_Gold = data.SplitInts("RemodelingCosts_Gold");
    RemodelingCosts_Dia = data.SplitInts("RemodelingCosts_Dia");
}

// The pattern's {0} is replaced by the grade: "icon_{0}" at grade 2 gives "icon_2".
std::string BuildingData::IconName(int grade) const {
    return Format(Icon_BuildingFormat, grade);
}

std::string BuildingData::ImageName(int grade) const {
    return Format(BuildingImgFormat, grade);
}

// Grade 2 looks up the text "Building_Upgrade_2" in the language pack, so the result depends on
// the language in use.
std::string BuildingData::FullName(int grade) const {
    return Format("{0} {1}", LangPack::Get(Format("Building_Upgrade_{0}", grade)), name());
}
