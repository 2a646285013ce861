/*
 * Fills in a toast and runs its life as a routine spread over many frames.
 */
#include "ui/alerts/AlertTextBox.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Tween.h"

REGISTER_COMPONENT(AlertTextBox, Component);

void AlertTextBox::Describe(Schema<AlertTextBox>& schema) {
    schema.Field("mNomalSprite", &AlertTextBox::mNomalSprite);
    schema.Field("WarningSprite", &AlertTextBox::WarningSprite);
    schema.Field("mTextBoxTweenAlpha", &AlertTextBox::mTextBoxTweenAlpha);
    schema.Field("AlertText", &AlertTextBox::AlertText);
}

void AlertTextBox::Show(std::string_view text, bool normal, float hold) {
    SetActive(mNomalSprite, normal);
    SetActive(WarningSprite, !normal);
    SetText(AlertText, text);
    StartRoutine(Live(hold));
}

// A tween counts as running while it is enabled, so each loop waits for one fade to end.
// Destroying the node last lets `AlertManager` accept the next toast.
Routine AlertTextBox::Live(float hold) {
    // The layout has to supply this tween, as it is used without a check.
    Tween& fade = *mTextBoxTweenAlpha;
    fade.Restart();
    while (fade.IsEnabled()) co_await NextFrame{};
    co_await Seconds{hold};
    fade.PlayReverse();
    while (fade.IsEnabled()) co_await NextFrame{};
    GetNode().Destroy();
}
