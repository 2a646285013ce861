#pragma once

#include "Product.h"

namespace packer {

// One Ogg file for each source under `audio`: an ABC score (.abc), or a recipe (.sfx) whose lines are sox effect
// chains that are mixed together. In both, a line that starts with % is a comment, and these set the finish:
//
//     %%pack level -20     the RMS level in dB: of a whole loop, or of any other sound's loudest moment
//     %%pack loop 38.4     the sound repeats after that many seconds
//     %%pack length 0.5    the sound is faded out by then
Outputs PlanSounds(const fs::path& audio);

}  // namespace packer
