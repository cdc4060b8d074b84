/*
 * Turns a key into text for messages, by the type that it holds at run time.
 */
#include "ExcelModelBase/ConfigKey.h"

#include "Host/System/Format.h"

namespace ExcelModelBase {

std::string KeyToString(const ConfigKey& key) {
    const auto text = []<class T>(const T& value) -> std::string {
        if constexpr (std::same_as<T, std::nullptr_t>) {
            return "null";
        } else if constexpr (std::same_as<T, ListIdentity>) {
            // The key holds a bare address without an element type, so the content cannot be
            // shown.
            return "a list";
        } else {
            return Host::ToString(value);
        }
    };
    return std::visit(text, key);
}

}  // namespace ExcelModelBase
