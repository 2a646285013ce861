#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/LangType.h"

// The base of a component that follows the language: from its start, whenever it is enabled, and at each change.
class Localised : public Component {
public:
    static void Describe(Schema<Localised>& schema);

    void Start() override;
    void OnEnable() override { OnChangeLang(); }
    void OnChangeLang();

protected:
    virtual void Localise() = 0;

private:
    bool mStarted = false;
};

// Puts a key's text on its node's label, or the picture that the text names on its sprite.
class LangPackUI final : public Localised {
public:
    static void Describe(Schema<LangPackUI>& schema);

    // Shows that key's text at once.
    void SetKey(std::string_view newKey);
    // Shows a text that is already localised. An empty one changes nothing.
    void SetValue(std::string_view value);

    // Without one, the label's first text is the key.
    std::string key;
    // The text names the folder in which the sprite's picture is to be found.
    bool isChangeAtlas = false;
    // Code writes the text, and this only changes its case.
    bool isOnlyFontChange = false;
    bool isChangeUpper = false;
    // The label is blank in this language.
    LangType IgnoreLangType = LangType::OutOfIndex;

private:
    void Localise() override;
};

// Accepts an absent reference.
void SetKey(LangPackUI* text, std::string_view key);
