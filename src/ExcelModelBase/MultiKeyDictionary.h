#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "ExcelModelBase/ConfigBase.h"
#include "ExcelModelBase/DictionGetter.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "Host/System/Record.h"
#include "Host/System/Text.h"

namespace ExcelModelBase {

/// A sheet's records in their order, with one lookup map for each key field. Once it is built, any number of threads
/// may read it.
///
/// The constructors that build the maps raise an `ArgumentError` for a key that is null or that two records share,
/// and for a key field named twice.
template <class T>
class MultiKeyDictionary {
public:
    using List = std::vector<std::shared_ptr<T>>;
    using Map = typename DictionGetter<T>::Map;

    /// By the key fields' lower-case names.
    using Maps = std::unordered_map<std::string, std::shared_ptr<const Map>>;

    /// Takes over finished maps.
    MultiKeyDictionary(Maps maps, List dataList) : dictionaryList(std::move(maps)), m_dataList(std::move(dataList)) {}

    /// Asks each record for its keys. An item that is null or no `ConfigBase` stays in the list but enters no map.
    MultiKeyDictionary(List configList, const std::vector<std::string>& keyList) : m_dataList(std::move(configList)) {
        for (const std::string& keyName : keyList) {
            const std::string name = Host::ToLower(keyName);
            Map& map = AddMap(name);
            for (std::size_t index = 0; index < m_dataList.size(); ++index) {
                if (const auto* config = ItemAs<ConfigBase>(index)) {
                    Enter(map, name, config->GetKey(name), index);
                }
            }
        }
    }

    /// Reads the keys from the fields that `Record` names with `QUOR_RECORD`. Also raises when it has no such field,
    /// and for an item that is null or no `Record`.
    template <class Record>
    MultiKeyDictionary(const std::vector<std::string>& keyFieldNameList, List dataList,
                       std::type_identity<Record> /*objType*/)
        : m_dataList(std::move(dataList)) {
        for (const std::string& keyName : keyFieldNameList) {
            const std::string name = Host::ToLower(keyName);
            const auto readKey = FieldReader<Record>(name);
            Map& map = AddMap(name);
            for (std::size_t index = 0; index < m_dataList.size(); ++index) {
                const auto* record = ItemAs<Record>(index);
                if (record == nullptr) {
                    throw Host::ArgumentError(
                        Host::Format("Item {0} is not a {1}", index, Host::TypeName(typeid(Record))));
                }
                Enter(map, name, readKey(*record), index);
            }
        }
    }

    /// The getter of a key field, named in any case. For a name that is no key field, a getter that finds nothing.
    /// An absent name raises an `ArgumentError`.
    DictionGetter<T> operator[](const Host::Text& key) const {
        if (!key) {
            throw Host::ArgumentError("The name of the key field is null");
        }
        const auto found = dictionaryList.find(Host::ToLower(*key));
        return DictionGetter<T>(found != dictionaryList.end() ? found->second : nullptr);
    }

    DictionGetter<T> operator[](const char* key) const {
        return (*this)[key != nullptr ? Host::Text(key) : std::nullopt];
    }

    /// The list itself. A change to it shows in a walk over the records, but not in the maps.
    List& ToList() { return m_dataList; }
    const List& ToList() const { return m_dataList; }

    auto begin() const { return m_dataList.begin(); }
    auto end() const { return m_dataList.end(); }

private:
    template <class Record>
    static auto FieldReader(const std::string& name) {
        namespace describe = boost::describe;
        ConfigKey (*reader)(const Record&) = nullptr;
        boost::mp11::mp_for_each<describe::describe_members<Record, describe::mod_public | describe::mod_inherited>>(
            [&]<class Field>(Field) {
                if constexpr (requires(const Record& record) { ConfigKey(record.*Field::pointer); }) {
                    if (name == Field::name) {
                        reader = [](const Record& record) { return ConfigKey(record.*Field::pointer); };
                    }
                }
            });
        if (!reader) {
            throw Host::ArgumentError(
                Host::Format("{0} has no public field {1} that can be a key", Host::TypeName(typeid(Record)), name));
        }
        return reader;
    }

    template <class Wanted>
    const Wanted* ItemAs(std::size_t index) const {
        const T* item = m_dataList[index].get();
        if constexpr (std::is_polymorphic_v<T> || std::derived_from<T, Wanted>) {
            return dynamic_cast<const Wanted*>(item);
        } else {
            return nullptr;
        }
    }

    Map& AddMap(const std::string& name) {
        const auto map = std::make_shared<Map>();
        map->Reserve(m_dataList.size());
        if (!dictionaryList.emplace(name, map).second) {
            throw Host::ArgumentError(Host::Format("The key field {0} is named twice", name));
        }
        return *map;
    }

    void Enter(Map& map, const std::string& name, ConfigKey key, std::size_t index) const {
        if (std::holds_alternative<std::nullptr_t>(key)) {
            throw Host::ArgumentError(Host::Format("The key {0} of item {1} is null", name, index));
        }
        if (const auto entry = map.TryAdd(std::move(key), m_dataList[index])) {
            const auto first = std::ranges::find(m_dataList, entry->second) - m_dataList.begin();
            throw Host::ArgumentError(Host::Format("Items {0} and {1} share the key {2}: {3}", first, index, name,
                                                   KeyToString(entry->first)));
        }
    }

    Maps dictionaryList;
    List m_dataList;
};

}  // namespace ExcelModelBase
