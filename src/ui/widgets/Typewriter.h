#pragma once

#include <string>

#include "engine/scene/Node.h"

class Label;

// Reveals a text in its label, at most one character a frame.
class Typewriter final : public Component {
public:
    static void Describe(Schema<Typewriter>& schema);

    // Types the label's own text, if the layout set `isStarting`.
    void play();
    // Goes on from the place reached; `Reset` goes back to the first character.
    void Show(std::string text, Action finishedCallback, float delay);
    void Stop() { isPlay = false; }
    void Reset();
    // Shows the whole text, so that typing finishes in the next frame.
    void Skip() { Reveal(wholeText.size()); }

    void Start() override;
    void Update() override;

private:
    static constexpr float kUsualDelay = 0.05f;

    void Reveal(size_t length);

    Ref<Label> m_label;
    bool isStarting = false;
    float Delay = 0;

    std::string wholeText;
    // In bytes.
    size_t currentIndex = 0;
    float delayTime = kUsualDelay;
    float waitTimer = 0;
    bool isPlay = false;
    Action m_finishedCallback;
};
