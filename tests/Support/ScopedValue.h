#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Support {

/// Puts a static setting or hook back as it was, so that tests pass in any order.
template <class T>
class [[nodiscard]] ScopedValue {
public:
    explicit ScopedValue(T& setting) : _setting(setting), _before(setting) {}
    ScopedValue(T& setting, std::type_identity_t<T> value)
        : _setting(setting), _before(std::exchange(setting, std::move(value))) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { _setting = std::move(_before); }

private:
    T& _setting;
    T _before;
};

/// Puts several settings back as they were when the result goes.
template <class... T>
[[nodiscard]] std::shared_ptr<void> KeepValues(T&... settings) {
    return std::make_shared<std::tuple<ScopedValue<T>...>>(settings...);
}

}  // namespace Support
