#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Host/System/Errors.h"

namespace QuorCommon {

/// A stack of spare objects. `T` is a value, or a `std::shared_ptr` for objects that have an identity.
template <class T>
class StackPool {
public:
    using CreateFunc = std::function<T()>;
    using OnPush = std::function<void(T&)>;

    /// Without a factory, new objects are default-made.
    explicit StackPool(CreateFunc createFunc = {}, OnPush onPush = {})
        : _createFunc(std::move(createFunc)), _onPush(std::move(onPush)) {}

    /// The object that was released last, or a new one.
    T Get() {
        if (_stack.empty()) {
            return _createFunc ? _createFunc() : MakeDefault(std::type_identity<T>());
        }
        T item = std::move(_stack.back());
        _stack.pop_back();
        return item;
    }

    void Release(T item) {
        if (_onPush) {
            _onPush(item);
        }
        _stack.push_back(std::move(item));
    }

    void Release(std::vector<T> itemList) {
        for (auto&& item : itemList) {
            Release(std::move(item));
        }
    }

    /// Forgets the spare objects.
    void Drain() { _stack.clear(); }

private:
    template <class Value>
    static T MakeDefault(std::type_identity<Value>) {
        if constexpr (std::default_initializable<Value>) {
            return Value();
        } else {
            Host::ThrowNotSet("The pool's factory");
        }
    }

    template <std::default_initializable Object>
    static T MakeDefault(std::type_identity<std::shared_ptr<Object>>) {
        return std::make_shared<Object>();
    }

    std::vector<T> _stack;
    CreateFunc _createFunc;
    OnPush _onPush;
};

}  // namespace QuorCommon
