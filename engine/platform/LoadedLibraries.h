#pragma once

namespace mirel {

// The shared libraries mapped into the process. Under AddressSanitizer only, KeepUntilExit pins
// every one loaded so far: SDL unloads the GL loader and its driver when video closes, and what
// those kept for the process's life is then reported at exit from an "unknown module", past any
// suppression by library name. Pinned, it stays reachable from their data or named by library.
// Elsewhere it does nothing: a normal run unloads them as SDL intends.
struct LoadedLibraries {
    static void KeepUntilExit();
};

}  // namespace mirel
