#include "Host/Mobile/ProtectedStorage.h"

#include <filesystem>

#include "Host/System/Files.h"
#include "Support/EngineTest.h"

namespace Host {
namespace {

namespace fs = std::filesystem;
using namespace testing;

class ProtectedStorageTest : public Support::EngineTest {
protected:
    std::vector<fs::path> StoredFiles() const {
        return {fs::directory_iterator(options.PersistentDataPath + "/ProtectedStorage"), fs::directory_iterator()};
    }
};

TEST_F(ProtectedStorageTest, KeepsSecretsOverARestartAndNothingInTheClear) {
    EXPECT_EQ(ProtectedStorage::Get("password"), "");
    ProtectedStorage::Set("password", "replaced");
    ProtectedStorage::Set("password", "hunter2-密码");
    ProtectedStorage::Set("../name", "GUEST_1");
    Restart();

    EXPECT_EQ(ProtectedStorage::Get("password"), "hunter2-密码");
    EXPECT_EQ(ProtectedStorage::Get("../name"), "GUEST_1");
    ASSERT_THAT(StoredFiles(), SizeIs(3));
    for (const fs::path& file : StoredFiles()) {
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
        EXPECT_THAT(std::string(AsChars(Files::ReadBytes(file))), Not(AnyOf(HasSubstr("hunter2"), HasSubstr("GUEST"))));
    }
}

TEST_F(ProtectedStorageTest, AnEntryIsWorthlessInAnotherInstallation) {
    ProtectedStorage::Set("password", "hunter2");
    const auto stolen = StoredFiles();
    options.PersistentDataPath = folder / "other";
    Restart();
    ProtectedStorage::Set("password", "own");
    for (const fs::path& file : stolen) {
        if (file.filename() != "key") {
            fs::copy(file, folder / "other/ProtectedStorage", fs::copy_options::overwrite_existing);
        }
    }
    EXPECT_EQ(ProtectedStorage::Get("password"), "");
}

TEST_F(ProtectedStorageTest, DamageReadsAsEmptyAndTheStoreWorksAgain) {
    ProtectedStorage::Set("password", "hunter2");
    for (const fs::path& file : StoredFiles()) {
        Files::Write(file, AsBytes("cut"));
        EXPECT_EQ(ProtectedStorage::Get("password"), "") << file;
        ProtectedStorage::Set("password", "again");
        EXPECT_EQ(ProtectedStorage::Get("password"), "again") << file;
    }
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("password is damaged"), HasSubstr("password is damaged")));
}

}  // namespace
}  // namespace Host
