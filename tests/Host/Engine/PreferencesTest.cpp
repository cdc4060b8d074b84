#include "Host/Engine/Preferences.h"

#include "Host/System/Errors.h"
#include "Host/System/Files.h"
#include "Support/EngineTest.h"

namespace Host {
namespace {

class PreferencesTest : public Support::EngineTest {
protected:
    const std::string file = options.PersistentDataPath + "/Preferences.json";
};

TEST_F(PreferencesTest, ValuesSurviveARestartWithTheirKind) {
    Preferences::SetInt("name", 1);
    Preferences::SetString("name", "勇者");
    Preferences::SetInt("level", -3);
    Restart();
    EXPECT_EQ(Preferences::GetString("name"), "勇者");
    EXPECT_EQ(Preferences::GetInt("level"), -3);
    EXPECT_EQ(Preferences::GetInt("name", 9), 9);
    EXPECT_EQ(Preferences::GetString("absent", "fallback"), "fallback");
}

TEST_F(PreferencesTest, ADamagedFileReadsAsEmptyWithAWarning) {
    Files::Write(file, AsBytes(R"([{"key":"level","number":4},{"key)"));
    EXPECT_EQ(Preferences::GetInt("level"), 0);
    EXPECT_EQ(log.Warnings().size(), 1);
}

TEST_F(PreferencesTest, ASaveThatFailsLeavesTheOldFileWhole) {
    Preferences::SetInt("level", 1);
    Preferences::Save();
    std::filesystem::create_symlink("/dev/full", file + ".tmp");
    Preferences::SetInt("level", 2);
    EXPECT_THROW(Preferences::Save(), IoError);
    Restart();
    EXPECT_EQ(Preferences::GetInt("level"), 1);
}

}  // namespace
}  // namespace Host
