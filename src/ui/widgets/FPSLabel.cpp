/*
 * Adds up a rate for each frame in Update, while a routine shows the mean and clears both sums at
 * each interval.
 */
#include "ui/widgets/FPSLabel.h"

#include <fmt/format.h>

#include "engine/base/Time.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(FPSLabel, Component);

void FPSLabel::Describe(Schema<FPSLabel>& schema) {
    schema.Field("fpsLabel", &FPSLabel::fpsLabel);
    schema.Field("frequency", &FPSLabel::frequency);
    schema.Field("nbDecimal", &FPSLabel::nbDecimal);
}

void FPSLabel::Update() {
    ++frames;
    // At scale 1, a frame of 0.02 s adds 50. The label thus averages rates, not time.
    accum += Ratio(Time::Scale(), Time::Delta());
}

Routine FPSLabel::ShowRate() {
    constexpr int kMostDecimals = 10;
    while (true) {
        const float rate = Ratio(accum, static_cast<float>(frames));
        SetText(fpsLabel, fmt::format("{:.{}f} FPS", rate, std::clamp(nbDecimal, 0, kMostDecimals)));
        accum = 0;
        frames = 0;
        co_await Seconds{frequency};
    }
}
