#pragma once

#include <utility>

namespace QuorCommon {

/// A member by which an object learns that a callback has destroyed it. It allocates nothing.
///
///     const Lifetime::Watch watch(_lifetime);
///     _callback();
///     if (watch.HasEnded()) {
///         return;
///     }
class Lifetime {
public:
    /// A local variable of a plain function, never of a coroutine: watches must end in the reverse order.
    class Watch {
    public:
        explicit Watch(Lifetime& watched) : _watched(&watched), _outer(std::exchange(watched._innermost, this)) {}
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;

        ~Watch() {
            if (!HasEnded()) {
                _watched->_innermost = _outer;
            }
        }

        bool HasEnded() const { return _watched == nullptr; }

    private:
        friend class Lifetime;

        Lifetime* _watched;
        Watch* _outer;
    };

    // A copy of the owner has a life of its own.
    Lifetime() = default;
    Lifetime(const Lifetime&) noexcept {}
    Lifetime& operator=(const Lifetime&) noexcept { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)

    ~Lifetime() {
        for (Watch* watch = _innermost; watch != nullptr; watch = watch->_outer) {
            watch->_watched = nullptr;
        }
    }

private:
    Watch* _innermost = nullptr;
};

}  // namespace QuorCommon
