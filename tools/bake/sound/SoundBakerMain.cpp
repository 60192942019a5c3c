// mirel_sound_baker: synthesises one clip from its recipe.
//   mirel_sound_baker <recipe.json> <out.wav>
#include <cstdio>

#include "tools/bake/common/FileIo.h"
#include "tools/bake/sound/SoundRecipe.h"
#include "tools/bake/sound/Synth.h"
#include "tools/bake/sound/WavWriter.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <recipe.json> <out.wav>\n", argv[0]);
        // Exit code 2 means wrong usage, 1 a failed bake.
        return 2;
    }
    try {
        const auto recipe = mirel::bake::SoundRecipe::Load(argv[1]);
        const auto samples = mirel::bake::Synth::Render(recipe);
        // Encoding takes the recipe's rate because Render made the samples at that rate. The write
        // comes last, so a recipe that fails to load or render never touches the output path.
        mirel::bake::WriteFileAtomic(argv[2], mirel::bake::WavWriter::Encode(samples, recipe.sampleRate));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sound bake failed: %s\n", e.what());
        return 1;
    }
}
