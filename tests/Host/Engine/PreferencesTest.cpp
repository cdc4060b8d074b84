/*
 * Tests settings kept in a JSON file, above all what file and memory hold after a read or a write
 * has failed. Failures come from a damaged file, a link to a full device at the temporary path, a
 * disk step made to fail, or an outage of the file. After Restart the values have to come from
 * disk again. SetInt and SetString change memory first and leave the writing for later, while the
 * forms with AndSave change memory only when the file has the value.
 */
#include "Host/Engine/Preferences.h"

#include <functional>

#include "Host/System/Errors.h"
#include "Host/System/Files.h"
#include "Support/DiskSteps.h"
#include "Support/EngineTest.h"
#include "Support/Outage.h"

namespace Host {
namespace {

class PreferencesTest : public Support::EngineTest {
protected:
    const std::string file = options.PersistentDataPath + "/Preferences.json";
};

TEST_F(PreferencesTest, ValuesSurviveARestartWithTheirKind) {
    Preferences::SetInt("name", 1);
    // Replaces the number under the same key, so asking for it as a number later gives the
    // fallback 9 and not 1.
    Preferences::SetString("name", "勇者");
    Preferences::SetInt("level", -3);
    Restart();
    EXPECT_EQ(Preferences::GetString("name"), "勇者");
    EXPECT_EQ(Preferences::GetInt("level"), -3);
    EXPECT_EQ(Preferences::GetInt("name", 9), 9);
    EXPECT_EQ(Preferences::GetString("absent", "fallback"), "fallback");
}

TEST_F(PreferencesTest, ADamagedFileReadsAsEmptyWithAWarning) {
    // The cut comes after a complete entry, yet its 4 is not used: the whole file counts as empty.
    Files::Write(file, AsBytes(R"([{"key":"level","number":4},{"key)"));
    EXPECT_EQ(Preferences::GetInt("level"), 0);
    EXPECT_EQ(log.Warnings().size(), 1);
}

TEST_F(PreferencesTest, ASaveThatFailsLeavesTheOldFileWhole) {
    Preferences::SetInt("level", 1);
    Preferences::Save();
    // Saving writes to this temporary path first. On Linux each write to /dev/full fails as if the
    // disk had no room left, so the save raises before the real file is replaced.
    std::filesystem::create_symlink("/dev/full", file + ".tmp");
    Preferences::SetInt("level", 2);
    EXPECT_THROW(Preferences::Save(), IoError);
    Restart();
    EXPECT_EQ(Preferences::GetInt("level"), 1);
}

TEST_F(PreferencesTest, ASaveThatRaisesAtAnyOfItsStepsLeavesTheFileAsItWas) {
    const std::pair<const char*, std::function<void()>> saves[] = {
        {"at once", [] { Preferences::SetIntAndSave("level", 2); }},
        {"later",
         [] {
             Preferences::SetInt("level", 2);
             Preferences::Save();
         }},
    };
    for (const auto& [name, save] : saves) {
        // The first save succeeds and only counts its disk steps, so the loop can fail each of
        // them in turn however many there are.
        const int before = Support::DiskSteps::Taken;
        save();
        const int steps = Support::DiskSteps::Taken - before;
        for (int step = 1; step <= steps; ++step) {
            // Puts the value back to 1, since setting the 2 it already has would be no change and
            // might write nothing.
            Preferences::SetIntAndSave("level", 1);
            log.Clear();
            const std::string old = Files::ReadText(file);
            bool raised = false;
            try {
                // Lives only inside the try block, so the checks below run on a working disk.
                const auto failing = Support::DiskSteps::FailIn(step);
                save();
            } catch (const IoError& failure) {
                raised = true;
                EXPECT_THAT(
                    failure.what(),
                    testing::HasSubstr(Support::DiskSteps::Failed == "sync" ? "Cannot sync" : "Cannot replace"));
            }
            if (raised) {
                EXPECT_EQ(Files::ReadText(file), old) << name << ", step " << step;
            } else {
                // A step that fails without raising comes after the file has taken the new value.
                // The save counts as done, and the log gets a warning.
                EXPECT_THAT(Files::ReadText(file), testing::HasSubstr(R"("number":2)")) << name << ", step " << step;
                EXPECT_THAT(log.Warnings(), testing::ElementsAre(testing::HasSubstr("Cannot sync")))
                    << name << ", step " << step;
            }
            // After a raise the "at once" form still has 1, while the "later" form has 2, because
            // SetInt changed memory before Save failed. Without a raise both have 2.
            EXPECT_EQ(Preferences::GetInt("level"), raised && name == std::string_view("at once") ? 1 : 2)
                << name << ", step " << step;
        }
    }
}

TEST_F(PreferencesTest, AFileThatCannotBeReadJustNowRaisesAndLosesNothing) {
    Preferences::SetString("device", "id");
    for (const auto kind : {Support::Outage::Kind::Unreachable, Support::Outage::Kind::Unreadable}) {
        // Drops the values held in memory, so that the next access has to read the file during the
        // outage.
        Restart();
        {
            const Support::Outage outage(file, kind);
            EXPECT_THROW(Preferences::GetString("device"), IoError);
            EXPECT_THROW(Preferences::SetString("device", "new"), IoError);
            Restart();
            // Nothing has been set, yet Save raises too, so a file that could not be read is not
            // replaced by an empty one.
            EXPECT_THROW(Preferences::Save(), IoError);
        }
        // No restart comes in between: the failed read was not remembered as an empty file, and
        // the same engine reads again.
        EXPECT_EQ(Preferences::GetString("device"), "id");
    }
}

TEST_F(PreferencesTest, TheValueThatAKeyHasIsNoChange) {
    Preferences::SetInt("level", 1);
    Preferences::SetString("name", "Ann");
    Restart();
    // With this link in place a write would raise, so a Save that does not raise has written
    // nothing.
    std::filesystem::create_symlink("/dev/full", file + ".tmp");
    Preferences::SetInt("level", 1);
    Preferences::SetString("name", "Ann");
    EXPECT_NO_THROW(Preferences::Save());

    // Nor does it make up for a save that has failed.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The second round sets a value that memory already has, but the file still lacks it, so
        // Save must try again. A new key set to 0 is a change as well, even though an absent
        // number also reads as 0.
        Preferences::SetInt("new", 0);
        EXPECT_THROW(Preferences::Save(), IoError);
    }
}

TEST_F(PreferencesTest, AValueSavedAtOnceChangesOnlyOnceTheFileHoldsIt) {
    const std::function<void(int)> setters[] = {
        [](int value) { Preferences::SetIntAndSave("level", value); },
        [](int value) { Preferences::SetStringAndSave("name", std::to_string(value)); },
    };
    const auto holds = [](int value) {
        return Preferences::GetInt("level") == value && Preferences::GetString("name") == std::to_string(value);
    };
    const auto setAll = [&](int value) {
        for (const auto& set : setters) {
            set(value);
        }
    };
    const auto failAll = [&](int value) {
        for (const auto& set : setters) {
            EXPECT_THROW(set(value), IoError);
        }
    };
    setAll(1);

    for (const auto kind : {Support::Outage::Kind::Unreachable, Support::Outage::Kind::Unreadable}) {
        Restart();
        {
            const Support::Outage outage(file, kind);
            // The file cannot be read, so the setters raise before anything changes, and the old
            // values are there once the outage ends.
            failAll(0);
        }
        EXPECT_TRUE(holds(1));
    }
    std::filesystem::create_symlink("/dev/full", file + ".tmp");
    // This time the file can be read but the write fails, and memory must still show the old
    // values.
    failAll(2);
    EXPECT_TRUE(holds(1));
    std::filesystem::remove(file + ".tmp");

    setAll(2);
    Preferences::SetInt("other", 7);
    // The level is already 2, but "other" has not been written yet, so this call must still write
    // the file.
    Preferences::SetIntAndSave("level", 2);
    EXPECT_THAT(Files::ReadText(file), testing::HasSubstr("other")) << "what was set before goes along";
    Restart();
    EXPECT_TRUE(holds(2));
}

}  // namespace
}  // namespace Host
