/*
 * Counts the numbers on labels up or down to a target over several frames. The first counter runs
 * one routine per call and takes its starting number from the label's text, while the second keeps
 * its state in fields and advances in Update. Both end by writing the target itself, so
 * accumulated rounding does not show in the final text.
 */
#include "ui/kit/RollingLabels.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/base/Time.h"
#include "engine/layout/Schema.h"

REGISTER_COMPONENT(zkLabelRolling, Component);
REGISTER_COMPONENT(zrLabelRolling, zkLabelRolling);
REGISTER_COMPONENT(zkLabelRollingB, Component);

void zkLabelRolling::Describe(Schema<zkLabelRolling>& schema) {
    schema.Field("m_Label", &zkLabelRolling::m_Label);
    schema.Field("m_During", &zkLabelRolling::m_During);
    schema.Field("m_isComma", &zkLabelRolling::m_isComma);
}

void zkLabelRolling::MoveToTime(int position, int64_t value) {
    if (LabelAt(position)) StartRoutine(UpdateMoveToTime(position, static_cast<float>(value)));
}

float zkLabelRolling::GetMovedValue(float start, float end, float distance) {
    // Steps towards `end` without passing it: from 10 to 4 by 2.5 gives 7.5, 5 and then 4.
    return start == end || Abs(start - end) < distance ? end : start + std::copysign(distance, end - start);
}

Label* zkLabelRolling::LabelAt(int position) const {
    return position >= 0 && position < std::ssize(m_Label) ? m_Label[position].Get() : nullptr;
}

Routine zkLabelRolling::UpdateMoveToTime(int position, float target) {
    // "1,250/3,000" starts from 1250, and text that is no number starts from 0. The label is used
    // unchecked, as MoveToTime has tested it. The part after the slash is not written back unless
    // `callback` supplies it.
    float current = ParseFloat(Replace(Split(LabelAt(position)->Text(), '/').front(), ",", "")).value_or(0);
    // Going from 100 to 400 in 1 second is 300 a second, or 6 in a frame of 0.02.
    const float speed = Ratio(Abs(current - target), m_During);
    co_await NextFrame{};
    for (float remaining = m_During; remaining >= 0;) {
        current = GetMovedValue(current, target, speed * Time::Delta());
        ShowValue(position, current);
        remaining -= Time::Delta();
        co_await NextFrame{};
    }
    ShowValue(position, target);
}

void zkLabelRolling::ShowValue(int position, float value) {
    const int whole = ToInt(value);
    // `m_isComma` has no effect once a callback is set.
    SetText(LabelAt(position), callback ? callback(whole) : Format(m_isComma ? "{0:###,#0}" : "{0}", whole));
}

void zkLabelRollingB::Describe(Schema<zkLabelRollingB>& schema) {
    schema.Field("m_label", &zkLabelRollingB::m_label);
    schema.Field("Speed", &zkLabelRollingB::Speed);
    schema.Field("StringFormat", &zkLabelRollingB::StringFormat);
}

void zkLabelRollingB::Show(int64_t startValue, int64_t value) {
    m_value = value;
    m_preValue = startValue;
    m_increment = 0;
    isPlay = true;
}

void zkLabelRollingB::Update() {
    if (!isPlay) return;
    const double start = static_cast<double>(m_preValue);
    const double way = static_cast<double>(m_value) - start;
    // The step is a share of the whole way, so at a `Speed` of 1 a run lasts about 1.33 seconds.
    // `Speed` must be above 0 for the run to end.
    m_increment += Speed * Time::Delta() * 0.75 * way;
    // Absolute values serve both directions, and equal values finish at once. The format gets a
    // double here and an integer at the end, so it has to suit both.
    if (std::abs(m_increment) < std::abs(way)) return SetText(m_label, Format(StringFormat, start + m_increment));
    isPlay = false;
    m_preValue = m_value;
    SetText(m_label, Format(StringFormat, m_value));
}
