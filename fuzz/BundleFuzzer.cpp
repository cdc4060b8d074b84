/*
 * Feeds arbitrary bytes to the asset bundle reader twice: first raw, for the parser alone, then
 * sealed into a file that an engine opens as a bundle. The entries that the parser finds in the
 * sealed bytes are loaded by path and used as their type asks, and the bundle is unloaded at the
 * end.
 */
#include "Fuzzing.h"
#include "Host/Engine/Assets/AssetBundle.h"
#include "Host/Engine/Assets/AssetTypes.h"
#include "Host/Engine/Assets/BundleManifest.h"
#include "Host/System/Files.h"

namespace {

struct Counter final : Host::Component {
    std::int32_t Count = 0;
    QUOR_RECORD(Counter, (), Count)
};

void Use(const Host::Ref<Host::Object>& asset) {
    Expect(static_cast<bool>(asset), "an asset that a bundle lists is made, or raises");
    if (const auto manifest = asset.As<Host::BundleManifest>()) {
        for (const auto& bundle : manifest->Bundles) {
            manifest->AllDependencies(bundle.Name);
        }
    } else if (const auto original = asset.As<Host::SceneObject>()) {
        Host::SceneObject::Instantiate(original);
    }
}

}  // namespace

/// The input is taken as a whole file, and as a body with a sound checksum, which chance would never find.
void Fuzz(std::string_view input) {
    Host::BundleFile::Parse(input);

    Host::Engine engine(FuzzingOptions());
    Host::AssetTypes::AddComponent<Counter>();
    const std::string path = engine.Options().PersistentDataPath + "/input.bundle";
    const std::string file = Host::BundleFile::Seal(input);
    Host::Files::Write(path, Host::AsBytes(file));

    const auto entries = Host::BundleFile::Parse(file);
    if (const auto bundle = Host::AssetBundle::Open(path)) {
        // Holds the two readers to one answer: a file that opens as a bundle must also parse.
        for (const auto& entry : entries.value()) {
            Use(bundle->Load(entry.Path));
        }
        bundle->Unload(true);
    }
}
