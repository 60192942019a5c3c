#pragma once
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/framework/SingletonRegistry.h"
#include "game/data/CommonData.h"
#include "game/data/GameData.h"
#include "game/data/LoadTools.h"
#include "game/data/LoaderManager.h"
#include "game/data/LocalDataManager.h"
#include "game/data/PrefsStore.h"
#include "game/data/SaveFileStore.h"
#include "game/data/TableManager.h"
#include "game/data/LanguageManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace mirel::testing {

// A fresh temporary folder per test: "data" is the data folder (with its own preference store),
// "assets" a resource folder for fixtures. The data singletons start empty and the shipped
// content is the resource folder until a test says otherwise.
class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "mirel-data-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        Application::SetDataPath(DataDir());
        Application::SetLocale("");
        Resources::SetRoot(MIREL_ASSET_DIR);
        ASSERT_TRUE(PlayerPrefs::Open(DataDir()));
        ResetSingletons();
    }
    void TearDown() override {
        ResetSingletons();
        Scene::Active().Clear();
        PlayerPrefs::Close();
        Application::SetDataPath({});
        Application::SetLocale("");
        Resources::SetRoot(MIREL_ASSET_DIR);
        std::filesystem::remove_all(root_);
    }
    static void ResetSingletons() {
        SingletonRegistry::ResetAll();
        SaveFileStore::ClearCache();
        SaveFileStore::SetDefaultFile(SaveFileStore::kDefaultFile);
    }

    std::filesystem::path DataDir() const { return root_ / "data"; }
    std::filesystem::path AssetDir() const { return root_ / "assets"; }

    // Writes a file below the assets folder (relative path) and points the resources there.
    void WriteAsset(const std::string& relative, const std::string& text) {
        Write(AssetDir() / relative, text);
        Resources::SetRoot(AssetDir().string());
    }
    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string Slurp(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    std::filesystem::path root_;
};

}  // namespace mirel::testing
