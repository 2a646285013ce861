/*
 * Steps a sprite through a list of pictures on a countdown. Update takes the frame time off the
 * countdown and, once it is below zero, shows the next picture and sets it again. Play and Stop
 * both go through Rewind, which clears the position and the loop count and, with isHide, shows or
 * hides the node.
 */
#include "ui/numbers/AutoSpriteAnim.h"

#include "engine/base/Time.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Sprite.h"
#include "foundation/util/Widgets.h"

REGISTER_COMPONENT(AutoSpriteAnim, Component);

void AutoSpriteAnim::Describe(Schema<AutoSpriteAnim>& schema) {
    schema.Field("isHide", &AutoSpriteAnim::isHide);
    schema.Field("prefix", &AutoSpriteAnim::prefix);
    schema.Field("spriteList", &AutoSpriteAnim::spriteList);
    schema.Field("defaultSpriteName", &AutoSpriteAnim::defaultSpriteName);
    schema.Field("speed", &AutoSpriteAnim::speed);
    schema.Field("m_playMode", &AutoSpriteAnim::m_playMode);
    schema.Field("LoopCount", &AutoSpriteAnim::LoopCount);
    schema.Handler("Play", &AutoSpriteAnim::Play);
    schema.Handler("Stop", &AutoSpriteAnim::Stop);
}

void AutoSpriteAnim::Stop() {
    if (!defaultSpriteName.empty()) ShowPicture(defaultSpriteName);
    Rewind(false);
}

void AutoSpriteAnim::Start() {
    // Only adds to the flag, so a Play made before Start still counts in the other modes.
    m_isPlaying |= m_playMode == PlayMode::Auto;
    currentIndex = 0;
    if (!defaultSpriteName.empty()) {
        ShowPicture(defaultSpriteName);
    } else if (!spriteList.empty()) {
        ShowPicture(prefix + spriteList.front());
    }
}

void AutoSpriteAnim::Update() {
    if (!m_isPlaying) return;
    m_currentTime -= Time::Delta();
    if (m_currentTime >= 0 || spriteList.empty()) return;
    if (++currentIndex >= std::ssize(spriteList)) {
        currentIndex = 0;
        ++m_loopCount;
        // With a LoopCount of 2, the first two wraps go on and the third stops, which makes three
        // passes in all.
        const bool spent = m_playMode == PlayMode::Loop && LoopCount > 0 && m_loopCount > LoopCount;
        // Returns before the first picture is shown again, so the default picture stays, or the
        // last one if there is no default.
        if (m_playMode == PlayMode::Once || spent) return Stop();
    }
    ShowPicture(prefix + spriteList[currentIndex]);
    // A speed of 100 gives 0.1 seconds. Time overshot is dropped, and one update moves at most one
    // picture.
    m_currentTime = speed / 1000;
}

void AutoSpriteAnim::Rewind(bool playing) {
    m_loopCount = 0;
    currentIndex = 0;
    m_isPlaying = playing;
    if (isHide) GetNode().SetActive(playing);
}

void AutoSpriteAnim::ShowPicture(std::string_view name) {
    Util::SetUISpriteFileName(GetNode().Get<Sprite>(), name, true);
}
