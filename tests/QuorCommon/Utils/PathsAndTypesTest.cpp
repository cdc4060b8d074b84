/*
 * Pins down how paths are rewritten, how files are searched and how registered types are found and
 * made. The path checks compare plain text results, where no value and an empty text are different
 * answers. The type checks register small shapes under assembly names and then query the registry
 * by name, by filter or by interface.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "Host/System/Errors.h"
#include "Host/System/Files.h"
#include "QuorCommon/Pools/CacheProcessors.h"
#include "QuorCommon/Utils/AssemblyUtils.h"
#include "QuorCommon/Utils/FilePathUtils.h"
#include "StandIns/TemporaryFolder.h"

namespace Shapes {
namespace {

struct INamed {
    virtual ~INamed() = default;
};
struct IShape {
    virtual ~IShape() = default;
    virtual int Corners() const = 0;
};
// INamed is the first base, so on common platforms the IShape part does not start at the address
// of the whole object. Whoever makes a Square as an IShape has to convert the pointer properly for
// Corners() to work.
struct Square : INamed, IShape {
    int Corners() const override { return 4; }
};
struct Circle : IShape {
    int Corners() const override { return 0; }
};
// Without a default constructor this type can be registered but not made by the registry, which
// the last check of the registry test needs.
struct Label : INamed {
    explicit Label(int) {}
};

}  // namespace
}  // namespace Shapes

namespace QuorCommon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Paths = FilePathUtils;

TEST(FilePathUtilsTest, TurnsPathsIntoTheFormsOfTheEngineAndTheTools) {
    // Relative paths are resolved against the working directory, so the expected texts have to be
    // built from it at run time.
    const std::string here = std::filesystem::current_path();
    // An empty text is a real result, std::nullopt means there is none: the parent of "/a" is "",
    // while "c.txt" has no parent folder. ToEngineResPath starts after the first Resources folder,
    // so "x/Resources/Resources/icon" keeps the second one. The search for Assets minds the case,
    // so "game/assets" gives nothing.
    const std::pair<Text, Text> cases[] = {
        {Paths::ToEngineResPath(R"(Assets\Res.1\Resources\cfg\a.b.bytes)"), "cfg/a"},
        {Paths::ToEngineResPath("x/Resources/Resources/icon"), "Resources/icon"},
        {Paths::ToEngineAssetsPath(R"(C:\game\Assets\ui\Assets\a.png)"), "Assets/ui/Assets/a.png"},
        {Paths::ToEngineAssetsPath("game/assets"), std::nullopt},
        {Paths::ToEngineAssetsPath(std::nullopt), std::nullopt},
        {Paths::ToAbsolutePath("a/b"), here + "/a/b"},
        {Paths::ToAbsolutePath(""), std::nullopt},
        {Paths::ToEngineProjRelativePath(here + "/a/b"), "a/b"},
        {Paths::GetRelativePath("a/b/c", "a/"), "b/c"},
        {Paths::GetRelativePath(R"(a\b\c)", "a", "\\"), R"(b\c)"},
        {Paths::GetRelativePath("中文/ab/c", "ab"), "ab/c"},
        {Paths::GetRelativePath("a", "a"), ""},
        {Paths::GetParentFolderName(R"(a/b\c.txt)"), "b"},
        {Paths::GetParentFolderName("c.txt"), std::nullopt},
        {Paths::GetParentFolderPath(R"(a\b/c.txt)", "|"), "a|b"},
        {Paths::GetParentFolderPath("/a"), ""},
        {Paths::GetParentFolderPath("c.txt"), std::nullopt},
        {Paths::GetLowerExtationPath("Dir/Icon.PNG"), "Dir/Icon.png"},
        {Paths::GetLowerExtationPath("a.b.PNG"), "a.png"},
        {Paths::GetLowerExtationPath("README"), "README"},
    };
    for (const auto& [result, expected] : cases) {
        EXPECT_EQ(result, expected);
    }
    // The nearest parent comes first and the path itself is left out. For a path from the root the
    // list ends at "/a", without an empty entry.
    EXPECT_THAT(Paths::GetAllParentFolderPath("a/b/c.txt"), ElementsAre("a/b", "a"));
    EXPECT_THAT(Paths::GetAllParentFolderPath("/a/b"), ElementsAre("/a"));
    EXPECT_THAT(Paths::GetAllParentFolderPath("file.txt"), IsEmpty());
    EXPECT_THAT([] { Paths::GetRelativePath("a/b", "c"); },
                testing::ThrowsMessage<Host::ArgumentError>(std::string("a/b not contain c")));
    // A path outside a Resources folder is an error here, whereas ToEngineAssetsPath answers a
    // missing folder with no value.
    EXPECT_THROW(Paths::ToEngineResPath("Assets/ui/icon.png"), Host::ArgumentError);
}

TEST(FilePathUtilsTest, SearchesByPatternsAndSortsTheWholeResult) {
    const StandIns::TemporaryFolder folder;
    // This is a folder whose name looks like a text file. It must not be listed itself, yet the
    // search has to go into it.
    Host::Files::CreateFolder(folder / "c.txt");
    for (const char* name : {"B.json", "a.txt", "a.txt.bak", "c.txt/d.txt.txt", "中.txt"}) {
        Host::Files::Write(folder / name, {});
    }
    // The results of both patterns are sorted together and without regard to case, so B.json
    // stands between a.txt and c.txt. A pattern has to match the whole name, which leaves out
    // a.txt.bak.
    EXPECT_THAT(Paths::SearchFiles(folder.Path(), "*.json|*.txt"),
                ElementsAre(folder / "a.txt", folder / "B.json", folder / "c.txt/d.txt.txt", folder / "中.txt"));
    // Each pattern adds its own matches, so a.txt is listed twice, for "?.txt" and for "a*t". The
    // question mark stands for one character, not one byte, as 中 shows.
    EXPECT_THAT(Paths::SearchFiles(folder.Path(), "?.txt|a*t|d*", SearchOption::TopDirectoryOnly),
                ElementsAre(folder / "a.txt", folder / "a.txt", folder / "中.txt"));
    EXPECT_THROW(Paths::SearchFiles(folder / "missing", "*"), Host::IoError);
}

TEST(AssemblyUtilsTest, MakesTheCommonLibrarysOwnTypes) {
    EXPECT_TRUE(AssemblyUtils::CheckClassExist("SetScaleProcessor", "QuorCommon"));
    // The default assembly is not QuorCommon, so the library's own class is not found without its
    // name.
    EXPECT_FALSE(AssemblyUtils::CheckClassExist("SetScaleProcessor"));

    const auto firstBut = [](const std::vector<std::type_index>& excluded) {
        return AssemblyUtils::GetNewInstanceOfInterface<ICacheProcessor>(excluded);
    };
    // Candidates are tried in a fixed order and the excluded ones are skipped. Once both
    // processors are excluded, the result is a null pointer.
    EXPECT_TRUE(std::dynamic_pointer_cast<SetActiveProcessor>(firstBut({})));
    EXPECT_TRUE(std::dynamic_pointer_cast<SetScaleProcessor>(firstBut({typeid(SetActiveProcessor)})));
    EXPECT_FALSE(firstBut({typeid(SetActiveProcessor), typeid(SetScaleProcessor)}));
}

TEST(AssemblyUtilsTest, KeepsRegisteredTypesByAssemblyAndInOrder) {
    using namespace Shapes;
    AssemblyUtils::Register(TypeEntry::Of<Circle, IShape>("Game"));
    AssemblyUtils::Register(TypeEntry::Of<Square, INamed, IShape>("QuorCommon"));
    AssemblyUtils::Register(TypeEntry::Of<Label, INamed>("QuorCommon"));
    // Registering a type again adds no second entry: Square appears once in the names below.
    AssemblyUtils::Register(TypeEntry::Of<Square, INamed, IShape>("QuorCommon"));

    std::vector<std::string> names;
    for (const TypeEntry& type : AssemblyUtils::FindTypesInAssemblies(
             [](const std::string&) { return true; }, [](const TypeEntry& t) { return t.Namespace == "Shapes"; })) {
        names.push_back(type.Name);
    }
    // Types are grouped by assembly, and within one they keep the order of registration. Circle
    // was registered first but comes last, because it belongs to "Game".
    EXPECT_THAT(names, ElementsAre("Square", "Label", "Circle"));

    const auto shapes = AssemblyUtils::GetChildTypeObjectList<IShape>();
    // Circle is an IShape too, but the list takes no types from "Game", so Square is left alone.
    ASSERT_EQ(shapes.size(), 1);
    EXPECT_EQ(shapes[0]->Corners(), 4);
    // Label is an INamed that cannot be made without an argument, and the whole call fails instead
    // of leaving it out.
    EXPECT_THROW(AssemblyUtils::GetChildTypeObjectList<INamed>(), Host::InvalidOperationError);
}

}  // namespace
}  // namespace QuorCommon
