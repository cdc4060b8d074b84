#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace boost::json {
class value;
}

namespace Host {

/// A view of one value inside a `JsonDocument`, which must outlive it.
///
/// Asking for what the value is not raises a `FormatError`. No message quotes the input, which may hold a token.
class JsonValue {
public:
    bool IsNull() const;
    bool IsText() const;

    // Servers are loose about scalars, so each of these also takes the other spelling: a number or flag for a text,
    // a numeric text for a number, and 0, 1, "true" or "false" for a flag.
    std::string AsText() const;
    std::int32_t AsInt32() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    bool AsFlag() const;

    /// The member of an object under exactly that key, when there is one.
    std::optional<JsonValue> Find(std::string_view key) const;

    /// The member of an object under exactly that key, which must be there.
    JsonValue operator[](std::string_view key) const;

    void ForEachMember(const std::function<void(std::string_view key, JsonValue value)>& visit) const;

    std::size_t ElementCount() const;
    JsonValue Element(std::size_t index) const;

    /// The value as JSON text.
    std::string ToString() const;

private:
    friend class JsonDocument;

    explicit JsonValue(const boost::json::value& value) : _value(&value) {}

    const boost::json::value* _value;
};

/// A parsed JSON text.
class JsonDocument {
public:
    /// Raises a `FormatError` for a text that is malformed or nested too deeply. A leading byte-order mark is skipped,
    /// and half a surrogate pair reads as U+FFFD.
    explicit JsonDocument(std::string_view text);

    /// Whether the text would make a document, found without making one: it allocates nothing for a sound text.
    static bool IsWellFormed(std::string_view text);
    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;
    ~JsonDocument();

    JsonValue Root() const&;
    JsonValue Root() const&& = delete;

private:
    struct Tree;

    std::unique_ptr<Tree> _tree;
};

}  // namespace Host
