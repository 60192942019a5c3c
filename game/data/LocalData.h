#pragma once

namespace mirel {

// Base of objects saved whole by LocalDataManager::SaveData111; SaveNameID goes into the file name.
struct LocalData {
    int SaveNameID = 0;
};

}  // namespace mirel
