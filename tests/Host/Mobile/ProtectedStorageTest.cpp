#include "Host/Mobile/ProtectedStorage.h"

#include <unistd.h>

#include <filesystem>
#include <set>

#include "Host/System/Digest.h"
#include "Host/System/Errors.h"
#include "Host/System/Files.h"
#include "Support/EngineTest.h"
#include "Support/Outage.h"
#include "Support/ScopedValue.h"

namespace {

std::function<void(int descriptor)> onSync;

}  // namespace

/// Takes the place of the system's in this program: only a power cut would show otherwise what has been synced.
extern "C" int fsync(int descriptor) {
    if (onSync) {
        onSync(descriptor);
    }
    return fdatasync(descriptor);
}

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

TEST_F(ProtectedStorageTest, WhatCannotBeReachedJustNowRaisesAndIsNotReplaced) {
    ProtectedStorage::Set("password", "hunter2");
    std::vector<fs::path> paths = StoredFiles();
    paths.push_back(paths.front().parent_path());
    for (const fs::path& path : paths) {
        {
            const Support::Outage outage(path);
            EXPECT_THROW(ProtectedStorage::Get("password"), IoError) << path;
        }
        EXPECT_EQ(ProtectedStorage::Get("password"), "hunter2") << path;
    }
}

TEST_F(ProtectedStorageTest, EntriesStoredTogetherReadAllOldOrAllNewAndTheNextWriteFinishesThem) {
    const auto staging = [&](const std::string& name) {
        return fs::path(options.PersistentDataPath) / "ProtectedStorage" / (Digest::Sha256(AsBytes(name)) + ".tmp");
    };
    const auto both = [] { return ProtectedStorage::Get("account") + '/' + ProtectedStorage::Get("password"); };
    ProtectedStorage::SetTogether({{"account", "old"}, {"password", "SECRET-old"}});
    const fs::path storage = StoredFiles().front().parent_path();
    for (const fs::path& blocked : {staging("password"), staging("account"), storage / "together.tmp"}) {
        fs::create_directory(blocked);
        const bool stored = [] {
            try {
                ProtectedStorage::SetTogether({{"account", "new"}, {"password", "SECRET-new:1"}});
                return true;
            } catch (const IoError&) {
                return false;
            }
        }();
        Restart();
        EXPECT_EQ(both(), stored ? "new/SECRET-new:1" : "old/SECRET-old") << blocked;

        // A later write of one entry keeps the pair whole, and once it can, leaves each in its own file alone.
        ProtectedStorage::Set("other", "x");
        EXPECT_EQ(both(), stored ? "new/SECRET-new:1" : "old/SECRET-old") << blocked;
        fs::remove(blocked);
        ProtectedStorage::Set("other", "y");
        EXPECT_THAT(StoredFiles(), Not(Contains(storage / "together"))) << blocked;
        EXPECT_EQ(both(), stored ? "new/SECRET-new:1" : "old/SECRET-old") << blocked;
        ProtectedStorage::SetTogether({{"account", "old"}, {"password", "SECRET-old"}});
    }
}

TEST_F(ProtectedStorageTest, AllThatLeadsToAValueIsSyncedOnceItIsInPlace) {
    std::set<fs::path> durable;  // The names that a folder had when it was synced.
    int syncedFiles = 0;
    const Support::ScopedValue watch(onSync, [&](int descriptor) {
        const fs::path path = fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor));
        if (fs::is_directory(path)) {
            durable.insert(fs::directory_iterator(path), fs::directory_iterator());
        } else {
            ++syncedFiles;
        }
    });
    ProtectedStorage::Set("password", "hunter2");

    EXPECT_EQ(syncedFiles, 2);
    EXPECT_THAT(durable, IsSupersetOf(StoredFiles()));
    EXPECT_THAT(durable, Contains(StoredFiles().front().parent_path()));
}

}  // namespace
}  // namespace Host
