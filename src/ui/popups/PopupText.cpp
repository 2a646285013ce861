/*
 * Types by a routine that puts an ever longer beginning of the text into the label. SetText keeps
 * the text and starts the routine afresh, and enabling the node replays what was kept.
 */
#include "ui/popups/PopupText.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "ui/localisation/LangPack.h"

REGISTER_COMPONENT(PopupText, Component);

void PopupText::Describe(Schema<PopupText>& schema) {
    schema.Field("delaytime", &PopupText::delaytime);
}

void PopupText::OnCreate() {
    label = GetNode().Get<Label>();
}

void PopupText::OnEnable() {
    if (!mText.empty()) SetText(mText);
}

void PopupText::SetText(std::string text) {
    mText = std::move(text);
    // Two routines at work would overwrite each other's text in the label.
    StopAllRoutines();
    StartRoutine(Type(mText));
}

void PopupText::TextOneByOne(std::string_view key) {
    SetText(key.empty() && label ? label->Text() : LangPack::Get(key));
}

Routine PopupText::Type(std::string text) {
    co_await NextFrame{};
    // An empty text ends here, before either action runs and with the label left as it was.
    if (text.empty()) co_return;
    ::SetText(label, "");
    Run(m_StartAction);
    for (size_t typed = 0; typed < text.size();) {
        co_await RealSeconds{delaytime};
        // A colour tag goes in whole, or its letters would show.
        const std::string_view rest = std::string_view(text).substr(typed);
        typed += std::max(TaggedText::TagLength(rest), FirstCharacterLength(rest));
        ::SetText(label, std::string_view(text).substr(0, typed));
    }
    Run(m_EndCallback);
}
