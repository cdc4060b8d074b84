/*
 * Checks that stored entries survive restarts, damage, outages and a failure at each step of a
 * write. An entry lives in a file named by the digest of its name, next to a shared key file, and
 * entries stored together pass through a journal file named "together" before they reach their own
 * files. The later tests count the disk steps of a fault-free call, then repeat the call with one
 * step failing at a time. Restart shows what the disk holds rather than what memory remembers.
 */
#include "Host/Mobile/ProtectedStorage.h"

#include <filesystem>
#include <set>

#include "Host/System/Digest.h"
#include "Host/System/Errors.h"
#include "Host/System/Files.h"
#include "Support/DiskSteps.h"
#include "Support/EngineTest.h"
#include "Support/Outage.h"
#include "Support/ScopedValue.h"

namespace Host {
namespace {

namespace fs = std::filesystem;
using namespace testing;

class ProtectedStorageTest : public Support::EngineTest {
protected:
    std::vector<fs::path> StoredFiles() const { return {fs::directory_iterator(storage), fs::directory_iterator()}; }

    /// Where an entry's new value is written before it takes the entry's place.
    fs::path Staging(const std::string& name) const { return storage / (Digest::Sha256(AsBytes(name)) + ".tmp"); }

    // Set once from the options at construction, so a test that changes the data path later has to
    // name the new folder itself.
    const fs::path storage = fs::path(options.PersistentDataPath) / "ProtectedStorage";
};

TEST_F(ProtectedStorageTest, KeepsSecretsOverARestartAndNothingInTheClear) {
    // An entry that was never set reads as empty and does not raise.
    EXPECT_EQ(ProtectedStorage::Get("password"), "");
    ProtectedStorage::Set("password", "replaced");
    ProtectedStorage::Set("password", "hunter2-密码");
    // The name looks like a path out of the folder, but only its digest becomes a file name.
    ProtectedStorage::Set("../name", "GUEST_1");
    Restart();

    EXPECT_EQ(ProtectedStorage::Get("password"), "hunter2-密码");
    EXPECT_EQ(ProtectedStorage::Get("../name"), "GUEST_1");
    // These are the key and one file for each of the two entries. The replaced value and the files
    // used for writing must leave nothing behind.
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
    // This gives the second installation a folder, a key and an entry of the same file name, which
    // the copy below then replaces.
    ProtectedStorage::Set("password", "own");
    for (const fs::path& file : stolen) {
        // The key stays behind, so the copied entry meets a key it was not sealed with and reads
        // as empty.
        if (file.filename() != "key") {
            fs::copy(file, folder / "other/ProtectedStorage", fs::copy_options::overwrite_existing);
        }
    }
    EXPECT_EQ(ProtectedStorage::Get("password"), "");
}

TEST_F(ProtectedStorageTest, DamageReadsAsEmptyAndTheStoreWorksAgain) {
    ProtectedStorage::Set("password", "hunter2");
    // The two files are the key and the entry, so one pass damages each. Either way the value is
    // lost, one warning is logged, and the next Set has to make the store usable again.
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
    // The folder itself is tried as well as the files in it.
    paths.push_back(paths.front().parent_path());
    for (const fs::path& path : paths) {
        {
            const Support::Outage outage(path);
            // An unreachable file must not pass for a missing or damaged one. Reading it as empty,
            // or making a new key in its place, would lose a value that is still there after the
            // outage.
            EXPECT_THROW(ProtectedStorage::Get("password"), IoError) << path;
        }
        EXPECT_EQ(ProtectedStorage::Get("password"), "hunter2") << path;
    }
}

TEST_F(ProtectedStorageTest, EntriesStoredTogetherReadAllOldOrAllNewAndTheNextWriteFinishesThem) {
    const auto both = [] { return ProtectedStorage::Get("account") + '/' + ProtectedStorage::Get("password"); };
    ProtectedStorage::SetTogether({{"account", "old"}, {"password", "SECRET-old"}});
    for (const fs::path& blocked : {Staging("password"), Staging("account"), storage / "together.tmp"}) {
        // A directory in the place of a file to be written makes that write fail, and goes on
        // doing so over a restart until it is removed.
        fs::create_directory(blocked);
        // A blocked journal makes the call raise, and the old pair stays. With only an entry's
        // staging file blocked, the journal already holds the new pair, so the call can succeed
        // and reads answer from the journal.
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
        // Puts the old pair back, so that the next round starts from the same values.
        ProtectedStorage::SetTogether({{"account", "old"}, {"password", "SECRET-old"}});
    }
}

TEST_F(ProtectedStorageTest, ACallThatRaisesHasChangedNoEntryAndOneThatReturnsHasChangedThemAllAtEachOfItsSteps) {
    struct Call {
        const char* Name;
        bool IsPairPending;  ///< Whether the pair a2/p2 waits in the journal beforehand.
        ProtectedStorage::Entries Entries;
        const char* After;  ///< What the account, the password and the other entry read once the call is done.
    };
    // In "one entry of the pending pair", the journal holds a2/p2 and the call sets a3. The result
    // a3/p2 needs the password from the journal but must not let the journal's a2 win over the
    // newer a3.
    const Call calls[] = {
        {"one entry", false, {{"account", "a3"}}, "a3/p1/o1"},
        {"a pair", false, {{"account", "a3"}, {"password", "p3"}}, "a3/p3/o1"},
        {"a pair emptied", false, {{"account", ""}, {"password", ""}}, "//o1"},
        {"one entry of the pending pair", true, {{"account", "a3"}}, "a3/p2/o1"},
        {"a pair over the pending pair", true, {{"password", "p3"}, {"account", "a3"}}, "a3/p3/o1"},
        {"another entry beside the pending pair", true, {{"other", "o3"}}, "a2/p2/o3"},
    };
    const auto stored = [] {
        return ProtectedStorage::Get("account") + '/' + ProtectedStorage::Get("password") + '/' +
               ProtectedStorage::Get("other");
    };
    const auto prepare = [&](const Call& call) {
        fs::remove_all(storage);
        ProtectedStorage::SetTogether({{"account", "a1"}, {"password", "p1"}, {"other", "o1"}});
        if (call.IsPairPending) {
            // The blocked staging file keeps the pair from moving out of the journal. Once it is
            // removed, the pair stays pending until the next write.
            fs::create_directory(Staging("account"));
            ProtectedStorage::SetTogether({{"account", "a2"}, {"password", "p2"}});
            fs::remove(Staging("account"));
        }
        // Drops what the preparation logged, so that the warnings checked later belong to the call
        // under test.
        log.Clear();
        return stored();
    };
    const auto make = [](const Call& call) {
        const auto& entries = call.Entries;
        entries.size() == 1 ? ProtectedStorage::Set(entries[0].first, entries[0].second)
                            : ProtectedStorage::SetTogether(entries);
    };
    // What the call raises when that step fails, or nothing.
    const auto failureAt = [&](const Call& call, int step) -> std::string {
        // The fault is in force only while this object lives, so the reads after the lambda
        // returns find a working disk.
        const auto failing = Support::DiskSteps::FailIn(step);
        try {
            make(call);
            return "";
        } catch (const IoError& error) {
            return error.what();
        }
    };
    for (const Call& call : calls) {
        prepare(call);
        const int before = Support::DiskSteps::Taken;
        make(call);
        EXPECT_EQ(stored(), call.After) << call.Name;
        // The fault-free run tells how many steps there are to fail, and the loop then takes them
        // from 1 to this number.
        const int steps = Support::DiskSteps::Taken - before;
        for (int step = 1; step <= steps; ++step) {
            const std::string old = prepare(call);
            const std::string failure = failureAt(call, step);
            const std::string failed = Support::DiskSteps::Failed;
            // A failure before the new values count must raise and leave the old ones. One that
            // comes later must not raise, since the change has been made, and is logged as a
            // warning instead.
            const std::string expected = failure.empty() ? call.After : old;
            EXPECT_EQ(stored(), expected) << call.Name << ", step " << step << " of " << steps << ": " << failed;
            Restart();
            EXPECT_EQ(stored(), expected) << call.Name << ", step " << step << " after a restart";

            // The failure is told as what it is, and the next write finishes what it left.
            const auto told = HasSubstr(failed == "sync" ? "Cannot sync" : "Cannot replace");
            if (failure.empty()) {
                EXPECT_THAT(log.Warnings(), Contains(told)) << call.Name << ", step " << step;
            } else {
                EXPECT_THAT(failure, told) << call.Name << ", step " << step;
            }
            // Writing an unrelated entry is enough to bring a pair left in the journal into its
            // own files and remove the journal.
            ProtectedStorage::Set("spare", "s");
            EXPECT_EQ(stored(), expected) << call.Name << ", step " << step << " once the disk works";
            EXPECT_THAT(StoredFiles(), Not(Contains(storage / "together"))) << call.Name << ", step " << step;
        }
    }
}

TEST_F(ProtectedStorageTest, AllThatLeadsToAValueIsSyncedOnceItIsInPlace) {
    std::set<fs::path> durable;  // The names that a folder had when it was synced.
    int syncedFiles = 0;
    // The hook captures the locals above by reference. It is declared after them, so it is gone
    // before they are.
    const Support::ScopedValue watch(Support::DiskSteps::OnSync, [&](int descriptor) {
        // A sync is given only a descriptor, and the links in /proc/self/fd lead from that to the
        // path.
        const fs::path path = fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor));
        if (fs::is_directory(path)) {
            // Syncing a folder makes the names in it last, so those it has at this moment are
            // noted.
            durable.insert(fs::directory_iterator(path), fs::directory_iterator());
        } else {
            ++syncedFiles;
        }
    });
    ProtectedStorage::Set("password", "hunter2");

    // One is the key and the other is the entry.
    EXPECT_EQ(syncedFiles, 2);
    // A file synced under its temporary name is not enough. The folder must be synced again after
    // the rename, or its final name may be lost.
    EXPECT_THAT(durable, IsSupersetOf(StoredFiles()));
    // The storage folder is new as well, so its own name has to be synced in its parent.
    EXPECT_THAT(durable, Contains(StoredFiles().front().parent_path()));
}

TEST_F(ProtectedStorageTest, NothingIsSealedWithAKeyBeforeTheKeyIsSureToLast) {
    // An entry whose key a loss of power takes reads as damaged, and its value is lost.
    std::set<fs::path> durable;  // The names that a folder had when a sync of it succeeded.
    std::vector<std::string> sealedTooEarly;
    const Support::ScopedValue watch(Support::DiskSteps::OnSync, [&](int descriptor) {
        const fs::path path = fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor));
        if (fs::is_directory(path)) {
            // A sync that is about to fail makes nothing durable, so its names do not count.
            if (!Support::DiskSteps::FailsNext()) {
                durable.insert(fs::directory_iterator(path), fs::directory_iterator());
            }
        } else if (path.filename() != "key.tmp" && !(durable.contains(storage) && durable.contains(storage / "key"))) {
            // This file is not the key's own, and the key or the folder that holds it could still
            // vanish in a loss of power.
            sealedTooEarly.push_back(path.filename().string());
        }
    });
    const auto newInstallation = [&] {
        fs::remove_all(storage);
        durable.clear();
        // Without the restart, a key still held in memory could outlive the folder it was stored
        // in.
        Restart();
    };
    newInstallation();
    const int before = Support::DiskSteps::Taken;
    ProtectedStorage::Set("password", "hunter2");
    const int steps = Support::DiskSteps::Taken - before;
    EXPECT_THAT(sealedTooEarly, IsEmpty());

    // Without a restart, the retry happens in the run that saw the failure, where a key that was
    // not surely stored may still be in memory. With one, the retry starts from what the disk has.
    for (const bool restarts : {false, true}) {
        for (int step = 1; step <= steps; ++step) {
            newInstallation();
            bool raised = false;
            {
                const auto failing = Support::DiskSteps::FailIn(step);
                try {
                    ProtectedStorage::Set("password", "hunter2");
                } catch (const IoError&) {
                    raised = true;
                }
            }
            const std::string trace = "step " + std::to_string(step) + " of " + std::to_string(steps) + ": " +
                                      Support::DiskSteps::Failed + (restarts ? ", then a restart" : "");
            // There was no earlier value, so a call that raised must leave the entry empty.
            EXPECT_EQ(ProtectedStorage::Get("password"), raised ? "" : "hunter2") << trace;
            // The next call, in this run or the next, stores once the disk works, with a key that is sure to last.
            if (restarts) {
                Restart();
            }
            ProtectedStorage::Set("password", "again");
            Restart();
            EXPECT_EQ(ProtectedStorage::Get("password"), "again") << trace;
            EXPECT_THAT(sealedTooEarly, IsEmpty()) << trace;
            // Cleared so that one step's finding is not reported again for the steps after it.
            sealedTooEarly.clear();
        }
    }
}

}  // namespace
}  // namespace Host
