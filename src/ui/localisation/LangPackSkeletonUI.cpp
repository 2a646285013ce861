/*
 * Chooses a skin name by using the current language as an index into skinNames, and sets it on the
 * node's skeleton each time the base class calls Localise.
 */
#include "ui/localisation/LangPackSkeletonUI.h"

#include "engine/layout/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "ui/localisation/LangPack.h"

REGISTER_COMPONENT(LangPackSkeletonUI, Localised);

void LangPackSkeletonUI::Describe(Schema<LangPackSkeletonUI>& schema) {
    schema.Field("skinNames", &LangPackSkeletonUI::skinNames);
}

std::string_view LangPackSkeletonUI::GetSkinName() const {
    const auto language = static_cast<size_t>(LangPack::langType());
    // A list shorter than the language's index ends here too, before the element is read.
    if (language >= skinNames.size() || skinNames[language] == "-") return SkeletonData::kDefaultSkin;
    return skinNames[language];
}

void LangPackSkeletonUI::SetValue(std::string_view skin) {
    Skeleton* skeleton = GetNode().Get<Skeleton>();
    if (skeleton && !skin.empty()) skeleton->SetSkin(skin);
}
