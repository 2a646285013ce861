#pragma once

#include <vector>

#include "ui/localisation/LangPackUI.h"

// Dresses its node's skeleton in the skin of the current language.
class LangPackSkeletonUI final : public Localised {
public:
    static void Describe(Schema<LangPackSkeletonUI>& schema);

    std::string_view GetSkinName() const;
    // Switches to that skin. An empty name changes nothing.
    void SetValue(std::string_view skin);

    // In the order of `LangType`. A language that has "-" or no entry takes the default skin.
    std::vector<std::string> skinNames;

private:
    void Localise() override { SetValue(GetSkinName()); }
};
