// The table reader over any text: it loads the rows or stops at a line with a reason, and never
// crashes, whatever the record type.
#include "engine/assets/Resources.h"
#include "fuzz/FuzzScratch.h"
#include "game/data/DressUpData.h"
#include "game/data/GlobalJsonObject.h"
#include "game/data/LanguageJsonObject.h"
#include "game/data/TableManager.h"
#include "game/data/TrophyRoad.h"

using namespace mirel;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietEngine();
    Resources::SetRoot(fuzz::Scratch().string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteScratch("Table/fuzz.txt", data, size);
    TableManager& tables = *TableManager::Instance();
    IntTable<DressUpData> items;
    tables.LoadTable("Table/fuzz", items);
    StringTable<GlobalJsonObject> settings;
    tables.LoadTable("Table/fuzz", settings);
    std::vector<std::shared_ptr<TrophyRoad>> road;
    tables.LoadTable("Table/fuzz", road);
    IntTable<LanguageJsonObject> texts;
    tables.LoadTable("Table/fuzz", texts);
    return 0;
}
