#include "Host/Engine/Resources.h"

#include <unordered_map>

#include "Host/Engine/Engine.h"
#include "Host/Engine/Waits.h"

namespace Host {
namespace {

struct BuiltIn {
    std::unordered_map<std::string, Ref<Object>> Assets;
};

}  // namespace

void Resources::Add(std::string path, Ref<Object> asset) {
    EngineState<BuiltIn>().Assets.insert_or_assign(std::move(path), asset);
}

Ref<Object> Resources::Load(const std::string& path) {
    const auto& assets = EngineState<BuiltIn>().Assets;
    const auto found = assets.find(path);
    return found != assets.end() ? found->second : nullptr;
}

Task<Ref<Object>> Resources::LoadAsync(std::string path) {
    co_await NextFrame();
    co_return Load(path);
}

}  // namespace Host
