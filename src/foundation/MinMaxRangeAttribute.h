#pragma once

// The limits within which a range may be edited.
struct MinMaxRangeAttribute {
    float minLimit = 0;
    float maxLimit = 0;
};
