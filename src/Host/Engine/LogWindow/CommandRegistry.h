#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "Host/System/Callback.h"
#include "Host/System/Format.h"
#include "Host/System/Numbers.h"

namespace Host {

/// What a parameter of a command may be, once its reference and `const` are taken away.
template <class T>
concept CommandParameter = std::same_as<T, std::string> || std::same_as<T, bool> || ParsableNumber<T>;

/// A function that a command line can call. Its parameters are `std::string`, `bool`, fixed-width integers, `float` or
/// `double`. Its result is ignored.
class CommandMethod {
public:
    template <class Result, class... Parameter>
        requires(CommandParameter<std::decay_t<Parameter>> && ...)
    CommandMethod(Result (*function)(Parameter...))
        : _signature(Join(std::initializer_list<std::string_view>{KindOf<std::decay_t<Parameter>>()...}, ", ")),
          _tryCall([function](std::span<const std::string> words) {
              return TryCallWith(function, words, std::index_sequence_for<Parameter...>());
          }) {}

    /// Any other function does not compile, and the message says why.
    template <class Result, class... Parameter>
    CommandMethod(Result (*)(Parameter...)) {
        static_assert((CommandParameter<std::decay_t<Parameter>> && ...),
                      "A command's parameters are std::string, bool, fixed-width integers (std::int8_t to "
                      "std::int64_t, std::uint8_t to std::uint64_t), float or double");
    }

    /// The kinds of its parameters, such as "text, integer".
    const std::string& Signature() const { return _signature; }

    /// Calls it when the words fit its parameters, and gives whether they did.
    bool TryCall(std::span<const std::string> words) const { return _tryCall(words); }

private:
    template <class T>
    static constexpr std::string_view KindOf() {
        if constexpr (std::same_as<T, bool>) {
            return "flag";
        } else {
            return std::integral<T> ? "integer" : std::floating_point<T> ? "number" : "text";
        }
    }

    /// "true" or "false" in any case, "1" or "0".
    static std::optional<bool> ReadFlag(std::string_view word);

    template <class T>
    static std::optional<T> Read(const std::string& word) {
        if constexpr (std::same_as<T, bool>) {
            return ReadFlag(word);
        } else if constexpr (std::is_arithmetic_v<T>) {
            return TryParse<T>(word);
        } else {
            return word;
        }
    }

    template <class Result, class... Parameter, std::size_t... Index>
    static bool TryCallWith(Result (*function)(Parameter...), std::span<const std::string> words,
                            std::index_sequence<Index...>) {
        if (words.size() != sizeof...(Parameter)) {
            return false;
        }
        const std::tuple<std::optional<std::decay_t<Parameter>>...> values{
            Read<std::decay_t<Parameter>>(words[Index])...};
        if (!(std::get<Index>(values).has_value() && ...)) {
            return false;
        }
        static_cast<void>(function(*std::get<Index>(values)...));
        return true;
    }

    std::string _signature;
    Callback<bool(std::span<const std::string>)> _tryCall;
};

/// The log window's commands. They last as long as the engine, whatever becomes of the window.
class CommandRegistry {
public:
    /// It replaces a command of the same name and signature. Of others that share a name, the first that fits runs.
    static void AddCommand(std::string name, std::string description, CommandMethod method);

    /// Runs a line of a name and arguments, parted by white space. An argument in double quotes may hold white space,
    /// and inside it two quotes stand for one.
    ///
    /// An unknown name, arguments that do not fit and an open quote each log one error and run nothing. An exception
    /// from the command is logged. A blank line does nothing.
    static void Execute(std::string_view line);

    /// The argument that `Execute` reads as exactly this text.
    static std::string Quote(std::string_view text);
};

}  // namespace Host
