#include "Host/Engine/Rendering/Material.h"

#include "Host/Engine/Engine.h"

namespace Host {
namespace {

struct BuiltInShaders {
    std::map<std::string, Ref<Shader>> ByName;
};

}  // namespace

Ref<Shader> Shader::AddBuiltIn(const std::string& name) {
    return EngineState<BuiltInShaders>().ByName[name] = CreateAsset<Shader>(name);
}

Ref<Shader> Shader::Find(const std::string& name) {
    const auto& shaders = EngineState<BuiltInShaders>().ByName;
    const auto found = shaders.find(name);
    return found != shaders.end() ? found->second : nullptr;
}

}  // namespace Host
