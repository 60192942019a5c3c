#pragma once

namespace mirel {

// How the process takes memory from the system and gives it back.
struct Memory {
    // Every block of picture size gets a mapping of its own, unmapped when it is freed. The C
    // library would otherwise raise that threshold after the first big free and carve later
    // pictures out of its heap, where the freed space stays with the process: resident memory
    // then creeps up with every screen that decodes and drops a different set of pictures.
    static void GiveBigBlocksBackWhenFreed();
};

}  // namespace mirel
