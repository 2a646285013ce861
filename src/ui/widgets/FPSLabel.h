#pragma once

#include "engine/scene/Node.h"

class Label;

// Shows the mean frame rate since it last looked.
class FPSLabel final : public Component {
public:
    static void Describe(Schema<FPSLabel>& schema);

    void Start() override { StartRoutine(ShowRate()); }
    void Update() override;

private:
    Routine ShowRate();

    Ref<Label> fpsLabel;
    // Seconds between two readings.
    float frequency = 0.5f;
    int nbDecimal = 1;
    float accum = 0;
    int frames = 0;
};
