#pragma once

namespace mirel {

// Where a save-file operation reads and writes: the file on disk, or the in-memory copy of it.
enum class SaveLocation { File, Cache };

}  // namespace mirel
