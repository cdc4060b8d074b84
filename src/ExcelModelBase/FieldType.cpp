/*
 * Turns the text of a sheet cell into a typed value, and ties each column type to its keyword, its
 * names in generated source and its parser. A caller picks a row with `TraitsOf` and passes the
 * cell to its `Parse`; there `Single`, `List` or `ListOfLists` deals with the shape and leaves the
 * single items to `ParseItem`. A bad item or a stray brace raises a `FormatError`, which nothing
 * here catches. The table is constant and the parsers keep no state between calls.
 */
#include "ExcelModelBase/FieldType.h"

#include <algorithm>
#include <array>

#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "Host/System/Numbers.h"
#include "Host/System/Text.h"

namespace ExcelModel {
namespace {

template <class T>
T ParseItem(std::string_view text) {
    if (const auto number = Host::TryParse<T>(text)) {
        return *number;
    }
    throw Host::FormatError(
        Host::Format("\"{0}\" is not a {1}-bit {2}", text, sizeof(T) * 8, std::integral<T> ? "integer" : "float"));
}

template <>
std::string ParseItem(std::string_view text) {
    // Spaces stay part of the string, whereas the `bool` version trims before it compares.
    return std::string(text);
}

template <>
bool ParseItem(std::string_view text) {
    const bool isTrue = Host::EqualsIgnoringCase(Host::Trim(text), "true");
    if (!isTrue && !Host::EqualsIgnoringCase(Host::Trim(text), "false")) {
        throw Host::FormatError(Host::Format("\"{0}\" is neither true nor false", text));
    }
    return isTrue;
}

/// The list without the braces at its ends. When one of those is half of a pair inside an item, as in `{0} wins,b`,
/// taking it away would damage the item, so that raises.
std::string_view WithoutOuterBraces(std::string_view list) {
    // Strips every leading brace, so `{{1}}` ends as `1`. If nothing else is there, `npos` is
    // capped to the size and the view is empty.
    std::string_view inner = list.substr(std::min(list.find_first_not_of('{'), list.size()));
    // With no other character left, `npos + 1` wraps to 0 and gives an empty view.
    inner = inner.substr(0, inner.find_last_not_of('}') + 1);

    std::size_t unclosed = 0;
    bool hasUnopened = false;
    for (const char c : inner) {
        if (c == '{') {
            ++unclosed;
        } else if (c == '}' && unclosed > 0) {
            --unclosed;
        } else if (c == '}') {
            hasUnopened = true;
        }
    }
    // `{0} wins,b` has become `0} wins,b`, whose `}` lost its partner, so it raises. `a}b` passes,
    // because nothing was stripped from its front.
    if ((hasUnopened && list.starts_with('{')) || (unclosed > 0 && list.ends_with('}'))) {
        throw Host::FormatError(Host::Format("\"{0}\" has a stray brace", list));
    }
    return inner;
}

template <class T>
std::vector<T> ParseItems(std::string_view list) {
    std::vector<T> items;
    if (const std::string_view inner = WithoutOuterBraces(list); !inner.empty()) {
        const std::vector<std::string> parts = Host::Split(inner, ',');
        items.reserve(parts.size());
        for (const std::string& part : parts) {
            items.push_back(ParseItem<T>(part));
        }
    }
    return items;
}

template <class T>
FieldValue Single(std::string_view cell) {
    // The empty cell is caught here because `ParseItem<bool>` would raise for it.
    return cell.empty() ? T{} : ParseItem<T>(cell);
}

template <class T>
FieldValue List(std::string_view cell) {
    return ParseItems<T>(cell);
}

template <class T>
FieldValue ListOfLists(std::string_view cell) {
    std::vector<std::vector<T>> lists;
    for (const std::string& group : Host::Split(cell, '|')) {
        // Empty groups are dropped, so `{1}|{}|{2}` gives two lists and `{2}` moves to index 1.
        if (std::vector<T> items = ParseItems<T>(group); !items.empty()) {
            lists.push_back(std::move(items));
        }
    }
    return lists;
}

/// In the order of `EnumSupportFieldType`.
constexpr std::array<FieldTypeTraits, Host::EnumEntries<EnumSupportFieldType>.size()> Traits = {{
    {"int", "int", "GetInt", Single<std::int32_t>},
    {"intlist", "List<int>", "GetIntList", List<std::int32_t>},
    {"intlist2", "List<List<int>>", "GetIntList2", ListOfLists<std::int32_t>},
    {"float", "float", "GetFloat", Single<float>},
    {"floatlist", "List<float>", "GetFloatList", List<float>},
    {"floatlist2", "List<List<float>>", "GetFloatList2", ListOfLists<float>},
    {"string", "string", "GetString", Single<std::string>},
    {"strlist", "List<string>", "GetStringList", List<std::string>},
    {"strlist2", "List<List<string>>", "GetStringList2", ListOfLists<std::string>},
    {"boolean", "bool", "GetBool", Single<bool>},
    {"booleanlist", "List<bool>", "GetBoolList", List<bool>},
    {"booleanlist2", "List<List<bool>>", "GetBoolList2", ListOfLists<bool>},
    {"long", "long", "GetLong", Single<std::int64_t>},
    {"longlist", "List<long>", "GetLongList", List<std::int64_t>},
    {"longlist2", "List<List<long>>", "GetLongList2", ListOfLists<std::int64_t>},
    {"fix64", "float", "GetFloat", Single<float>},
}};

}  // namespace

const FieldTypeTraits& TraitsOf(EnumSupportFieldType type) {
    // A negative value becomes a huge index, so the one comparison below rejects it too.
    const auto index = static_cast<std::size_t>(type);
    if (index >= Traits.size()) {
        throw Host::ArgumentError("未知类型转换");
    }
    return Traits[index];
}

}  // namespace ExcelModel
