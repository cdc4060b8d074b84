#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "Host/System/Callback.h"
#include "Host/System/Errors.h"
#include "QuorCommon/Helpers/Lifetime.h"

namespace QuorCommon {

/// A stack of spare objects. `T` is a value, or a `std::shared_ptr` for objects that have an identity.
template <class T>
class StackPool {
public:
    using CreateFunc = Host::Callback<T()>;
    using OnPush = Host::Callback<void(T&)>;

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
        const Lifetime::Watch watch(_lifetime);
        _onPush.CallIfSet(item);
        if (!watch.HasEnded()) {
            _stack.push_back(std::move(item));
        }
    }

    void Release(std::vector<T> itemList) {
        const Lifetime::Watch watch(_lifetime);
        for (std::size_t i = 0; i < itemList.size() && !watch.HasEnded(); ++i) {
            Release(std::move(itemList[i]));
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
    Lifetime _lifetime;
};

}  // namespace QuorCommon
