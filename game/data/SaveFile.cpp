/*
 * Fills the in-memory entries from disk once, at construction; a missing or damaged file starts as
 * an empty object.
 */
#include "game/data/SaveFile.h"

namespace mirel {

// file_ is declared before entries_, so it already holds the name when the read uses it.
SaveFile::SaveFile(std::string file) : file_(std::move(file)), entries_(SaveFileStore::ReadFromDisk(file_).entries) {}

}  // namespace mirel
