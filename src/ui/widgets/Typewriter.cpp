/*
 * Types a text into its label, paced by a timer that Update advances. Show sets the text and pace,
 * Reveal writes the part reached so far, and the callback runs at the end.
 */
#include "ui/widgets/Typewriter.h"

#include "engine/base/Time.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(Typewriter, Component);

void Typewriter::Describe(Schema<Typewriter>& schema) {
    schema.Field("m_label", &Typewriter::m_label);
    schema.Field("isStarting", &Typewriter::isStarting);
    schema.Field("Delay", &Typewriter::Delay);
}

void Typewriter::Start() {
    if (isStarting) Invoke(&Typewriter::play, Delay);
}

void Typewriter::play() {
    if (!isStarting || !m_label) return;
    Show(m_label->Text(), nullptr, kUsualDelay);
    // Cleared only after Show has been given the text.
    m_label->SetText("");
}

void Typewriter::Show(std::string text, Action finishedCallback, float delay) {
    wholeText = std::move(text);
    m_finishedCallback = std::move(finishedCallback);
    delayTime = delay;
    isPlay = true;
}

void Typewriter::Reset() {
    Reveal(0);
}

void Typewriter::Reveal(size_t length) {
    currentIndex = length;
    waitTimer = 0;
    SetText(m_label, std::string_view(wholeText).substr(0, length));
}

void Typewriter::Update() {
    if (!isPlay) return;
    waitTimer += Time::Delta();
    if (waitTimer > delayTime && currentIndex < wholeText.size()) {
        // The index counts bytes, so a three-byte character must move it by 3 to stay whole.
        Reveal(currentIndex + FirstCharacterLength(std::string_view(wholeText).substr(currentIndex)));
    }
    if (currentIndex < wholeText.size()) return;
    // Stopped before the callback, so a callback that starts typing again isn't undone.
    Stop();
    Run(m_finishedCallback);
}
