#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/scene/Node.h"
#include "foundation/TimeText.h"

class Label;

// A countdown label. It counts seconds, counts to a date or follows a function, and finishes once it is below zero.
class TimerUI final : public Component {
public:
    using TextType = TimeTextType;
    enum class Mode { Real, Game };
    // Gives the seconds left after a frame of that length.
    using TimeDelegate = std::function<int64_t(float dt)>;

    static void Describe(Schema<TimerUI>& schema);

    // A finished timer counts again only after `Reset`. The rate divides the time that is shown.
    void startTimer(float time, float timeRate = 1);
    void startTimer(DateTime endDt, float timeRate = 1);
    void startTimer(TimeDelegate timeFunc, float timeRate = 1);
    void Reset() { isPause = m_isFinish = m_isPlay = false; }
    // Finishes without the callback.
    void stopTimer();
    void Finish();
    void pauseTimer();
    void resumeTimer();
    bool isPlay() const { return m_isPlay; }

    void setFinishedCallback(Action callback) { m_finishedCallback = std::move(callback); }
    void SetMode(Mode mode) { m_mode = mode; }
    void setTextType(TextType type) { m_textType = type; }
    // Replaces the pattern of the text type, unless it is empty.
    void SetStringFormat(std::string format) { m_format = std::move(format); }
    // These two write to the label and leave the count alone.
    void SetValue(std::string_view text);
    void setTimeLabelContent(float time);

    void Update() override;

    // Hears the seconds left in every frame that counts. The last value is negative.
    std::function<void(float)> ChangeTimerCallback;

private:
    void Play(float timeRate);
    float TimeAfterThisFrame() const;

    Ref<Label> m_timerLabel;
    Mode m_mode = Mode::Game;
    TextType m_textType = TextType::MMSS;
    std::string m_format;

    // The end date goes before the function, and the function before plain seconds.
    std::optional<DateTime> m_endDateTime;
    TimeDelegate m_timeFunc;
    float m_time = 0;
    float m_timeRate = 1;

    Action m_finishedCallback;
    bool m_isPlay = false;
    bool m_isFinish = false;
    bool isPause = false;
};

ENUM_NAMES(TimerUI::Mode, "Real", "Game");
