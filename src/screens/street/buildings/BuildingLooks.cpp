/*
 * Turns building data into the pictures, keys and short texts that the building screens share, so
 * that they all look alike.
 */
#include "screens/street/buildings/BuildingLooks.h"

#include "engine/base/Format.h"
#include "foundation/Util.h"
#include "foundation/util/Widgets.h"
#include "world/buildings/BuildingTable.h"

namespace BuildingLooks {

void ShowPicture(Sprite* texture, const BuildingData& data, int grade) {
    Util::SetUITexture(texture, data.ImageName(grade), "Building");
}

void ShowTypeIcon(Sprite* icon, BuildingType type) {
    // Icon files count from 1 and name keys from 0: type 0 uses icon 1 here but number 0 in
    // TypeKey.
    Util::SetUISpriteFileName(icon, Format(Util::TypeIconFormat, static_cast<int>(type) + 1), true);
}

std::string TypeKey(BuildingType type) {
    return Format(Util::TypeNameFormat, static_cast<int>(type));
}

std::string LevelText(int level) {
    return Format("Lv. {0}", level);
}

std::string SecondsText(int seconds) {
    return Format("{0} Sec", seconds);
}

}  // namespace BuildingLooks
