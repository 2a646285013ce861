#pragma once

#include "engine/scene/Node.h"

// Flips the sprite of its node through a list of pictures.
class AutoSpriteAnim final : public Component {
public:
    static void Describe(Schema<AutoSpriteAnim>& schema);

    // `Auto` starts by itself and never ends; `Loop` restarts `LoopCount` times if that is positive.
    enum class PlayMode { Once, Auto, Loop };

    bool IsPlaying() const { return m_isPlaying; }
    void Play() { Rewind(true); }
    void Stop();

    void Start() override;
    void Update() override;

    int currentIndex = 0;

private:
    void Rewind(bool playing);
    void ShowPicture(std::string_view name);

    bool isHide = false;
    std::string prefix;
    std::vector<std::string> spriteList;
    std::string defaultSpriteName;
    // Milliseconds a frame.
    float speed = 0;
    PlayMode m_playMode = PlayMode::Auto;
    int LoopCount = -1;
    int m_loopCount = 0;
    bool m_isPlaying = false;
    float m_currentTime = 0;
};
ENUM_NAMES(AutoSpriteAnim::PlayMode, "Once", "Auto", "Loop");
