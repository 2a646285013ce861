#pragma once

#include "engine/scene/Node.h"

class Label;
class TweenAlpha;

// One toast. It fades in, stays a while, fades out and destroys itself.
class AlertTextBox final : public Component {
public:
    static void Describe(Schema<AlertTextBox>& schema);

    // The hold is in seconds of game time.
    void Show(std::string_view text, bool normal, float hold);

private:
    Routine Live(float hold);

    Ref<Node> mNomalSprite;
    Ref<Node> WarningSprite;
    Ref<TweenAlpha> mTextBoxTweenAlpha;
    Ref<Label> AlertText;
};
