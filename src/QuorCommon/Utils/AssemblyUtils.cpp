/*
 * Keeps one process-wide table of type descriptions, searched by name or base and used to create
 * instances. Register changes the table under its mutex, while searches filter a copy. Each entry
 * lists its bases with a function that makes the type as that base, and CreateAs picks among them.
 */
#include "QuorCommon/Utils/AssemblyUtils.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "QuorCommon/Utils/CommonTypes.h"

namespace QuorCommon {
namespace {

struct TypeTable {
    std::mutex Mutex;
    std::vector<TypeEntry> Types = CommonTypes();  ///< Those of one assembly stand together.
};

TypeTable& Table() {
    // Built on first use; C++ guarantees a single construction even when threads arrive together.
    static TypeTable table;
    return table;
}

/// A copy, so that a caller's conditions and constructors run without the lock.
std::vector<TypeEntry> AllTypes() {
    const std::scoped_lock lock(Table().Mutex);
    return Table().Types;
}

std::string NamespaceOf(const std::type_info& type) {
    const std::string fullName = Host::FullTypeName(type);
    // Searching back from the first '<' skips dots in template arguments: "A.B<C.D>" gives "A".
    // Without a '<' the whole name is searched.
    const std::size_t dot = fullName.rfind('.', fullName.find('<'));
    return dot != std::string::npos ? fullName.substr(0, dot) : "";
}

}  // namespace

TypeEntry::TypeEntry(std::string assembly, const std::type_info& type, std::vector<Base> bases)
    : Assembly(std::move(assembly)),
      Namespace(NamespaceOf(type)),
      Name(Host::TypeName(type)),
      Type(type),
      _bases(std::move(bases)) {}

bool TypeEntry::DerivesFrom(std::type_index base) const {
    // A type may be listed as its own base so that it can be created as itself, but it does not
    // derive from itself.
    return base != Type && std::ranges::count(_bases, base, &Base::Type) > 0;
}

std::shared_ptr<void> TypeEntry::CreateAs(std::type_index base) const {
    // The void pointer must come from exactly the requested base, because Create casts it back
    // without a check.
    const auto found = std::ranges::find(_bases, base, &Base::Type);
    if (found == _bases.end()) {
        throw Host::ArgumentError(Name + " is not registered with that base");
    }
    auto instance = found->Make();
    if (!instance) {
        throw Host::InvalidOperationError(Name + " has no parameterless constructor");
    }
    return instance;
}

void AssemblyUtils::Register(TypeEntry entry) {
    const std::scoped_lock lock(Table().Mutex);
    auto& types = Table().Types;
    if (std::ranges::count(types, entry.Type, &TypeEntry::Type) == 0) {
        // The reverse search finds the assembly's last entry, and base() points just past it. With
        // entries of A, A, B, a new A goes in before B and a new C at the end.
        const auto last = std::ranges::find(types.rbegin(), types.rend(), entry.Assembly, &TypeEntry::Assembly);
        types.insert(last != types.rend() ? last.base() : types.end(), std::move(entry));
    }
}

bool AssemblyUtils::CheckClassExist(std::string_view className, std::string_view nameSpace) {
    return std::ranges::any_of(
        AllTypes(), [&](const TypeEntry& type) { return type.Name == className && type.Namespace == nameSpace; });
}

std::vector<TypeEntry> AssemblyUtils::FindTypesInAssemblies(
    Host::Callback<bool(const std::string& assembly)> assembliesCondition,
    Host::Callback<bool(const TypeEntry& type)> typeCondition) {
    Host::Require(assembliesCondition, "assembliesCondition");
    Host::Require(typeCondition, "typeCondition");
    auto types = AllTypes();
    // The assembly condition runs for each type, and the type condition only where the assembly
    // passed.
    std::erase_if(types,
                  [&](const TypeEntry& type) { return !assembliesCondition(type.Assembly) || !typeCondition(type); });
    return types;
}

std::vector<TypeEntry> AssemblyUtils::CommonTypesBelow(std::type_index base,
                                                       const std::vector<std::type_index>& excluded) {
    return FindTypesInAssemblies(
        [](const std::string& assembly) { return assembly == CommonAssembly; },
        [&](const TypeEntry& type) { return type.DerivesFrom(base) && std::ranges::count(excluded, type.Type) == 0; });
}

}  // namespace QuorCommon
