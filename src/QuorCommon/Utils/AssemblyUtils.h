#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Host/System/Callback.h"

namespace QuorCommon {

/// A type that can be found and made at run time.
class TypeEntry {
public:
    /// Describes `T` as a member of an assembly. `Bases` are the classes and interfaces by which it can be found.
    template <class T, class... Bases>
        requires(std::derived_from<T, Bases> && ...)
    static TypeEntry Of(std::string assembly) {
        return TypeEntry(std::move(assembly), typeid(T), {Base{typeid(Bases), &Make<T, Bases>}...});
    }

    std::string Assembly;
    std::string Namespace;  ///< Nested namespaces are joined by ".".
    std::string Name;
    std::type_index Type;

    bool DerivesFrom(std::type_index base) const;

    /// A new instance, as one of the type's bases. A type without a parameterless constructor raises an
    /// `InvalidOperationError`.
    template <class As>
    std::shared_ptr<As> Create() const {
        return std::static_pointer_cast<As>(CreateAs(typeid(As)));
    }

private:
    struct Base {
        std::type_index Type;
        std::shared_ptr<void> (*Make)();
    };

    template <class T, class As>
    static std::shared_ptr<void> Make() {
        if constexpr (std::default_initializable<T>) {
            return std::shared_ptr<As>(std::make_shared<T>());
        } else {
            return nullptr;
        }
    }

    TypeEntry(std::string assembly, const std::type_info& type, std::vector<Base> bases);
    std::shared_ptr<void> CreateAs(std::type_index base) const;

    std::vector<Base> _bases;
};

/// Finds and makes types at run time, from a table that lasts as long as the process. It begins with the classes of
/// the common library, and the game enters its own. Any thread may use it.
class AssemblyUtils {
public:
    static constexpr std::string_view CommonAssembly = "QuorCommon";

    /// Assemblies keep the order in which they first appear, and their types the order in which they are entered.
    /// A type that is in the table already stays as it is.
    static void Register(TypeEntry entry);

    static bool CheckClassExist(std::string_view className, std::string_view nameSpace = "");

    static std::vector<TypeEntry> FindTypesInAssemblies(
        Host::Callback<bool(const std::string& assembly)> assembliesCondition,
        Host::Callback<bool(const TypeEntry& type)> typeCondition);

    /// An instance of the common library's first type that implements the interface and is not excluded, or null.
    template <class Interface>
    static std::shared_ptr<Interface> GetNewInstanceOfInterface(
        const std::vector<std::type_index>& typesToExclude = {}) {
        const auto types = CommonTypesBelow(typeid(Interface), typesToExclude);
        return types.empty() ? nullptr : types.front().Create<Interface>();
    }

    /// An instance of each type of the common library that derives from `T`.
    template <class T>
    static std::vector<std::shared_ptr<T>> GetChildTypeObjectList() {
        std::vector<std::shared_ptr<T>> objects;
        for (const TypeEntry& type : CommonTypesBelow(typeid(T), {})) {
            objects.push_back(type.Create<T>());
        }
        return objects;
    }

private:
    static std::vector<TypeEntry> CommonTypesBelow(std::type_index base, const std::vector<std::type_index>& excluded);
};

}  // namespace QuorCommon
