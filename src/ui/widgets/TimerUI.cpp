/*
 * Runs a countdown once a frame: Update takes the new time from its source, writes it to the
 * label, tells the listener and finishes below zero. Each startTimer stores its source and leaves
 * the rest to Play.
 */
#include "ui/widgets/TimerUI.h"

#include "engine/base/Time.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(TimerUI, Component);

void TimerUI::Describe(Schema<TimerUI>& schema) {
    schema.Field("m_timerLabel", &TimerUI::m_timerLabel);
    schema.Field("m_mode", &TimerUI::m_mode);
    schema.Field("m_textType", &TimerUI::m_textType);
    schema.Field("m_format", &TimerUI::m_format);
}

void TimerUI::startTimer(float time, float timeRate) {
    m_time = time;
    Play(timeRate);
}

void TimerUI::startTimer(DateTime endDt, float timeRate) {
    m_endDateTime = endDt;
    Play(timeRate);
}

void TimerUI::startTimer(TimeDelegate timeFunc, float timeRate) {
    m_timeFunc = std::move(timeFunc);
    Play(timeRate);
}

void TimerUI::Play(float timeRate) {
    m_isPlay = true;
    m_timeRate = timeRate;
}

void TimerUI::stopTimer() {
    Reset();
    m_isFinish = true;
}

void TimerUI::Finish() {
    if (m_isFinish) return;
    // Stopped before the callback runs, so a callback that resets and restarts the timer isn't
    // undone.
    stopTimer();
    Run(m_finishedCallback);
}

void TimerUI::pauseTimer() {
    m_isPlay = false;
    isPause = true;
}

void TimerUI::resumeTimer() {
    if (isPause && !m_isFinish) m_isPlay = true;
    isPause = false;
}

void TimerUI::SetValue(std::string_view text) {
    SetText(m_timerLabel, text);
}

void TimerUI::setTimeLabelContent(float time) {
    // Only the display is scaled: 90 seconds left at rate 2 show as 45, while the count still
    // takes 90.
    const float shown = time / m_timeRate;
    if (shown < 0 && m_textType == TextType::SS) return;
    SetValue(VLUtil::SetTimeTypeString(shown, m_textType, m_format));
}

float TimerUI::TimeAfterThisFrame() const {
    // Worked out anew from the wall clock, so a pause freezes the label but doesn't move the end.
    if (m_endDateTime) return static_cast<float>(ToInt64((*m_endDateTime - WallClock::Now()).TotalSeconds()));
    const float dt = m_mode == Mode::Game ? Time::Delta() : Time::RealDelta();
    return m_timeFunc ? static_cast<float>(m_timeFunc(dt)) : m_time - dt;
}

void TimerUI::Update() {
    if (!m_isPlay || m_isFinish) return;
    m_time = TimeAfterThisFrame();
    setTimeLabelContent(m_time);
    // A copy, since the callback may replace itself.
    if (const auto changed = ChangeTimerCallback) changed(m_time);
    if (m_time < 0) Finish();
}
