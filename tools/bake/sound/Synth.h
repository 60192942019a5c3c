#pragma once
#include <vector>

#include "tools/bake/sound/SoundRecipe.h"

namespace mirel::bake {

// A small subtractive/additive synthesiser: every note is an oscillator with an envelope and
// two one-pole filters, mixed in mono, echoed, and scaled to the recipe's peak volume.
class Synth {
public:
    // Samples in [-1, 1]. A loop is exactly `beats` long: whatever rings past its end (releases,
    // echoes) is mixed into its start, so playing it over and over has no seam.
    static std::vector<float> Render(const SoundRecipe& recipe);  // throws BakeError on a silent clip
};

}  // namespace mirel::bake
