/*
 * Gathers assets into one growing body, then seals it into a file image. The `Add` methods return
 * the writer for chaining, and packing leaves the body as it was, so more can be added afterwards.
 */
#include "Host/Engine/Assets/BundleWriter.h"

#include "Host/Engine/Assets/BundleFile.h"
#include "Host/Engine/Assets/TextAsset.h"
#include "Host/Engine/SceneObject.h"
#include "Host/System/Files.h"

namespace Host {

BundleWriter& BundleWriter::AddText(std::string_view assetPath, std::string_view content) {
    return Add(assetPath, {TypeName(typeid(TextAsset)), std::string(content)});
}

BundleWriter& BundleWriter::AddTemplate(std::string_view assetPath, const StoredObject& root) {
    return Add(assetPath, {TypeName(typeid(SceneObject)), Json::Write(root)});
}

BundleWriter& BundleWriter::Add(std::string_view assetPath, const StoredValue& asset) {
    // Entries keep their call order, and a repeated path is stored again.
    BundleFile::Append(_body, {assetPath, asset.Type, asset.Content});
    return *this;
}

std::string BundleWriter::Pack() const {
    return BundleFile::Seal(_body);
}

void BundleWriter::Write(const std::filesystem::path& file) const {
    // A bare file name has no parent, so there is no folder to create.
    if (file.has_parent_path()) {
        Files::CreateFolder(file.parent_path());
    }
    Files::Write(file, AsBytes(Pack()));
}

}  // namespace Host
