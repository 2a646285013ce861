#pragma once

#include "ui/widgets/TabButton.h"

class Label;

// Chooses the language whose `LangType` is its place among its siblings.
class LangTabBtn final : public TabButton {
public:
    static void Describe(Schema<LangTabBtn>& schema);

    LangTabBtn() : TabButton(TabType::Lang) {}

    // Shows whether it stands for the stored language.
    void init() { TabinitClick(langcode); }

    void OnCreate() override;
    void OnClick() override;

private:
    void ActiveButton(bool active) override;

    Ref<Label> mUIlabel;
    int langcode = -1;
};
