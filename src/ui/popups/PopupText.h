#pragma once

#include "engine/scene/Node.h"

class Label;

// Types a text into its node's label, a character at a time and on real time.
class PopupText final : public Component {
public:
    static void Describe(Schema<PopupText>& schema);

    Action m_StartAction;
    Action m_EndCallback;

    // Types it now if the node is active, and again whenever it is enabled.
    void SetText(std::string text);
    // Types the key's text, or without a key what the label holds.
    void TextOneByOne(std::string_view key = {});

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine Type(std::string text);

    Ref<Label> label;
    float delaytime = 0.03f;
    std::string mText;
};
