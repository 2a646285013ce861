/*
 * Builds layout text with one grid cell per picture and photographs it as a sheet.
 * DrawContactSheets gathers the cells from the data tables, and DrawSheet instantiates them,
 * waits, takes the shot and destroys the node, so that one sheet is gone before the next appears
 * in the same place.
 */
#include "tools/tour/ContactSheets.h"

#include <set>

#include "engine/base/Format.h"
#include "engine/layout/Layout.h"
#include "scene/guests/GuestTable.h"
#include "tools/driver/Driver.h"
#include "world/buildings/BuildingTable.h"
#include "world/landscapes/LandScapeTable.h"

namespace {

void DrawSheet(Driver& driver, const std::filesystem::path& file, int columns, int rows, const std::string& cells) {
    // The grid's side, shared out by whole division: 10 columns and 8 rows give cells of 112 by
    // 140. The backdrop of 1200 reaches past it on all sides.
    constexpr int kSide = 1120;
    const Layout sheet("Sheet", Format(R"(<Node layer="InGame" y="9000"><Camera order="9" shows="InGame"/>
        <Sprite sprite="white" color="CDEFF8" size="1200"/>
        <Grid columns="{0}" cell="{1} {2}" align="Center">{3}</Grid></Node>)",
                                       columns, kSide / columns, kSide / rows, cells));
    Node& node = sheet.Instantiate(nullptr);
    driver.Wait(0.2);
    driver.Shot(file);
    node.Destroy();
}

}  // namespace

void DrawContactSheets(Driver& driver, const std::filesystem::path& folder) {
    std::string buildings;
    for (const BuildingData& kind : BuildingTable::Datas()) {
        // Five grades in ten columns put two kinds on a row, so the 8 rows have room for 16 kinds.
        for (int grade = 1; grade <= 5; ++grade) {
            buildings += Format(R"(<Node><Sprite sprite="Building/{0}" pivot="Bottom" y="-62" scale="0.235"/></Node>)",
                                kind.ImageName(grade));
        }
    }
    DrawSheet(driver, folder / "buildings.png", 10, 8, buildings);

    std::string landscapes;
    for (const LandScapeData& row : LandScapeTable::Datas()) {
        landscapes +=
            Format(R"(<Node><Sprite sprite="{0}" pivot="Bottom" y="-106" scale="0.8"/></Node>)", row.PictureName());
    }
    DrawSheet(driver, folder / "landscapes.png", 5, 5, landscapes);

    // Guests may share a model; the set draws each once, in sorted order.
    std::set<std::string> models;
    for (const GuestData& row : GuestTable::Datas()) models.insert(row.Model);
    std::string guests;
    for (const std::string& model : models) {
        guests += Format(
            R"(<Node><Skeleton data="Guest/{0}/skeleton_SkeletonData" animation="walk" y="-100" scale="1.6"/></Node>)",
            model);
    }
    // The division must be in floats to round up: 12 models give 2.4 and so 3 rows, where whole
    // division would give 2.
    DrawSheet(driver, folder / "guests.png", 5, CeilToInt(static_cast<float>(models.size()) / 5), guests);
}
