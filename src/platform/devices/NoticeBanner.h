#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Math.h"
#include "platform/Notices.h"

class Typesetter;
class Window;

// Shows the latest notice near the top of the window, whatever scene is on and without holding up the game.
class NoticeBanner {
public:
    // Gives the text of a key in the player's language.
    using Translator = std::function<std::string(std::string_view key)>;

    void SetTranslator(Translator translate) { mTranslate = std::move(translate); }
    void Show(Notice notice);
    void Advance(float realSeconds);
    void Draw(Window& window, Typesetter& typesetter);
    // Empty while nothing is shown.
    std::string Text() const;
    // Where the latest frame drew it, in pixels; empty when it drew none.
    Rect Box() const { return mBox; }

private:
    Translator mTranslate;
    Notice mNotice{};
    float mSecondsLeft = 0;
    Rect mBox;
};
