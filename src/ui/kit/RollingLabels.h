#pragma once

#include <functional>

#include "engine/widgets/Label.h"

// Runs the numbers on its labels to new values.
class zkLabelRolling : public Component {
public:
    static void Describe(Schema<zkLabelRolling>& schema);

    using Callback = std::function<std::string(int)>;

    void InitValue(int position, int64_t value) { SetText(LabelAt(position), std::to_string(value)); }
    // Sets out from the number that the label shows.
    void MoveToTime(int position, int64_t value);

    static float Abs(float value) { return std::abs(value); }
    static float GetMovedValue(float start, float end, float distance);

    // Gives the text for a value.
    Callback callback;

private:
    Label* LabelAt(int position) const;
    Routine UpdateMoveToTime(int position, float target);
    void ShowValue(int position, float value);

    std::vector<Ref<Label>> m_Label;
    float m_During = 1;
    bool m_isComma = false;
};

// The same counter under its second name.
class zrLabelRolling final : public zkLabelRolling {};

// One rolling number, whose run takes the same time whatever the difference.
class zkLabelRollingB final : public Component {
public:
    static void Describe(Schema<zkLabelRollingB>& schema);

    void Show(int64_t startValue, int64_t value);
    // Goes on from the last value reached.
    void Show(int64_t value) { Show(m_preValue, value); }

    void Update() override;

private:
    Ref<Label> m_label;
    float Speed = 1;
    std::string StringFormat = "{0}";
    bool isPlay = false;
    int64_t m_value = 0;
    int64_t m_preValue = 0;
    double m_increment = 0;
};
