/*
 * Checks the process-wide settings store behind static calls. Opening it binds those calls to a
 * file in the given folder, and closing and reopening it plays the part of a second run of the
 * program. Used without opening, it falls back to memory. As the store is shared state, the
 * fixture closes it after each test.
 */
#include "engine/settings/StoredSettings.h"

#include "engine/platform/TemporaryFolder.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Korvel::Engine {
namespace {

class StoredSettingsTest : public ::testing::Test {
protected:
    // The file goes with the folder.
    void TearDown() override { StoredSettings::Close(); }

    TemporaryFolder _folder{"korvel-stored-settings"};
};

TEST_F(StoredSettingsTest, ProcessStoreLivesInTheDataFolderAcrossRuns) {
    StoredSettings::Open(_folder.Path());
    EXPECT_EQ(_folder.Path() / StoredSettings::FILE_NAME, StoredSettings::Store().File());
    StoredSettings::SetInt("Level_Number", 4);
    StoredSettings::SetFloat("Volume", 0.5f);
    StoredSettings::SetString("CurrentTileSet", "Fruits");
    StoredSettings::SetInt("gone", 1);
    StoredSettings::DeleteKey("gone");
    StoredSettings::Save();
    StoredSettings::Close();

    // Same folder, so the values below have to come from the file.
    StoredSettings::Open(_folder.Path());
    EXPECT_EQ(4, StoredSettings::GetInt("Level_Number"));
    EXPECT_EQ(0.5f, StoredSettings::GetFloat("Volume"));
    EXPECT_EQ("Fruits", StoredSettings::GetString("CurrentTileSet"));
    EXPECT_FALSE(StoredSettings::HasKey("gone"));
    // This key was never set, so the caller's default comes back.
    EXPECT_EQ(3, StoredSettings::GetInt("Reward_Hint", 3));
    StoredSettings::DeleteAll();
    EXPECT_FALSE(StoredSettings::HasKey("Level_Number"));
}

TEST_F(StoredSettingsTest, UseBeforeOpenKeepsValuesInMemoryWithOneWarning) {
    // A fresh world has no store open.
    LogCapture capture;
    StoredSettings::SetInt("a", 1);
    EXPECT_EQ(1, StoredSettings::GetInt("a"));
    EXPECT_TRUE(StoredSettings::Store().File().empty());
    // Three uses without an open store, yet one warning.
    EXPECT_EQ(1u, capture.Count("Used before it was opened"));
}

}  // namespace
}  // namespace Korvel::Engine
