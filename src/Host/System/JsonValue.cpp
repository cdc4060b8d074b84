/*
 * Parses JSON with Boost.JSON and converts its values on request. A document owns a tree together
 * with the memory the tree lies in, and each value is only a pointer into that tree. The
 * conversions share a few helpers that raise a `FormatError` for a wrong kind or a number out of
 * range. A text that fails to parse gets a second try with its lone surrogates replaced. The check
 * for well-formedness makes the same two tries with the same depth limit, but builds no tree.
 */
#include "Host/System/JsonValue.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "Host/System/Numbers.h"
#include "Host/System/Text.h"

namespace Host {
namespace {

namespace json = boost::json;

constexpr std::size_t MaxDepth = 64;
constexpr std::size_t EscapeLength = 6;
constexpr std::string_view ByteOrderMark = "\uFEFF";

/// Beyond this a double no longer holds every whole number, so the digits that were sent are lost.
constexpr double ExactDoubleLimit = 9007199254740992.0;

// Names only the two kinds, so that nothing of the value itself gets into the message.
[[noreturn]] void FailKind(std::string_view expected, const json::value& found) {
    throw FormatError(Format("JSON: expected {0} but found {1}", expected, std::string_view(to_string(found.kind()))));
}

[[noreturn]] void FailRange() {
    throw FormatError("JSON: a number is out of range");
}

const json::object& ObjectOf(const json::value& value) {
    if (!value.is_object()) {
        FailKind("an object", value);
    }
    return value.get_object();
}

const json::array& ArrayOf(const json::value& value) {
    if (!value.is_array()) {
        FailKind("an array", value);
    }
    return value.get_array();
}

// A text that is no number falls through to the kind error. For an integer, `to_number` also
// refuses a fraction, so 1.5 ends as a range error while 1e3 gives 1000.
template <class T>
T NumberOf(const json::value& value) {
    if (value.is_string()) {
        if (const auto number = TryParse<T>(value.get_string())) {
            return *number;
        }
    }
    if (!value.is_number()) {
        FailKind("a number", value);
    }
    json::error_code failure;
    const T number = value.to_number<T>(failure);
    if (failure || !std::isfinite(number)) {
        FailRange();
    }
    return number;
}

/// A number written with a point or an exponent passes for an integer only when it certainly is one.
void RequireExact(const json::value& value) {
    // The limit itself is refused, since 9007199254740993.0 would be read as that same double.
    // Values held as integers pass untouched, however large.
    if (value.is_double() && !(std::abs(value.get_double()) < ExactDoubleLimit)) {
        FailRange();
    }
}

enum class Surrogate { None, High, Low };

/// Which half of a surrogate pair the text begins with, as a "\u" escape.
Surrogate SurrogateAt(std::string_view text) {
    if (text.size() < EscapeLength || !text.starts_with("\\u")) {
        return Surrogate::None;
    }
    unsigned unit = 0;
    std::from_chars(&text[2], std::to_address(text.begin() + EscapeLength), unit, 16);
    return unit < 0xD800 || unit > 0xDFFF ? Surrogate::None : unit < 0xDC00 ? Surrogate::High : Surrogate::Low;
}

/// Peers that count in UTF-16 cut a name between the halves of a pair, and write the half that is left as an escape.
std::string ReplaceLoneSurrogates(std::string_view text) {
    std::string mended(text);
    for (auto at = text.find('\\'); at != std::string_view::npos; at = text.find('\\', at + 2)) {
        const Surrogate half = SurrogateAt(text.substr(at));
        if (half == Surrogate::High && SurrogateAt(text.substr(at + EscapeLength)) == Surrogate::Low) {
            at += EscapeLength;
        } else if (half != Surrogate::None) {
            // The replacement is as long as the escape, so positions found in `text` stay right in
            // `mended`.
            mended.replace(at, EscapeLength, "\\uFFFD");
        }
    }
    return mended;
}

}  // namespace

bool JsonValue::IsNull() const {
    return _value->is_null();
}

bool JsonValue::IsText() const {
    return _value->is_string();
}

std::string JsonValue::AsText() const {
    if (_value->is_string()) {
        return std::string(_value->get_string());
    }
    if (_value->is_null() || _value->is_structured()) {
        FailKind("a text", *_value);
    }
    // A double too large to be exact would give other digits than were sent, so 1e20 raises
    // instead of becoming a text. Flags pass and come out as "true" or "false".
    RequireExact(*_value);
    return _value->is_double() ? FloatToString(_value->get_double()) : ToString();
}

std::int32_t JsonValue::AsInt32() const {
    const std::int64_t number = AsInt64();
    if (!std::in_range<std::int32_t>(number)) {
        FailRange();
    }
    return static_cast<std::int32_t>(number);
}

std::int64_t JsonValue::AsInt64() const {
    RequireExact(*_value);
    return NumberOf<std::int64_t>(*_value);
}

float JsonValue::AsFloat() const {
    const double number = AsDouble();
    // Checked before the cast, because converting a double beyond the range of float is undefined:
    // 1e39 raises here.
    if (std::abs(number) > std::numeric_limits<float>::max()) {
        FailRange();
    }
    return static_cast<float>(number);
}

double JsonValue::AsDouble() const {
    return NumberOf<double>(*_value);
}

bool JsonValue::AsFlag() const {
    if (_value->is_bool()) {
        return _value->get_bool();
    }
    // The number 1 becomes "1" by way of `AsText`, and "TRUE" is lowered to "true", so one
    // comparison serves both. 1.0 is held as a double and does not take this way.
    const std::string text = _value->is_string() || _value->is_int64() ? ToLower(AsText()) : "";
    if (text != "true" && text != "false" && text != "1" && text != "0") {
        FailKind("a flag", *_value);
    }
    return text == "true" || text == "1";
}

// A member that is null is still returned, as a value whose `IsNull` is true; only an absent key
// gives none. Raises when the value is not an object.
std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
    const json::value* member = ObjectOf(*_value).if_contains(key);
    return member != nullptr ? std::optional(JsonValue(*member)) : std::nullopt;
}

JsonValue JsonValue::operator[](std::string_view key) const {
    if (const auto member = Find(key)) {
        return *member;
    }
    // The key quoted here is the one the caller asked for, not one from the input.
    throw FormatError(Format("JSON: the member \"{0}\" is missing", key));
}

void JsonValue::ForEachMember(const std::function<void(std::string_view, JsonValue)>& visit) const {
    for (const auto& member : ObjectOf(*_value)) {
        visit(member.key(), JsonValue(member.value()));
    }
}

std::size_t JsonValue::ElementCount() const {
    return ArrayOf(*_value).size();
}

JsonValue JsonValue::Element(std::size_t index) const {
    return JsonValue(At(ArrayOf(*_value), static_cast<std::ptrdiff_t>(index)));
}

std::string JsonValue::ToString() const {
    return json::serialize(*_value);
}

struct JsonDocument::Tree {
    /// One block that most trees fit in. A chain of growing blocks makes the heap shrink and grow with each document.
    explicit Tree(std::size_t textSize) : Memory(4 * textSize) {}

    // Must stay declared before `Root`, which allocates from it and has to be destroyed first.
    json::monotonic_resource Memory;
    json::value Root = json::value(&Memory);
};

JsonDocument::JsonDocument(std::string_view text) : _tree(std::make_unique<Tree>(text.size())) {
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    json::parse_options options;
    options.max_depth = MaxDepth;
    json::error_code failure;
    // The result uses the same memory as `Root`, so the assignment moves the tree; with different
    // memory it would be copied.
    _tree->Root = json::parse(text, failure, &_tree->Memory, options);
    if (failure) {
        // Only now, so that a sound text is read once.
        _tree->Root = json::parse(ReplaceLoneSurrogates(text), failure, &_tree->Memory, options);
    }
    if (failure) {
        throw FormatError("JSON: " + failure.message());
    }
}

namespace {

/// Takes every part of a text and keeps none of it.
struct Discard {
    // Converted to an unsigned type, -1 is the largest size there is, so these set no practical
    // limit.
    static constexpr std::size_t max_array_size = -1;
    static constexpr std::size_t max_object_size = -1;
    static constexpr std::size_t max_string_size = -1;
    static constexpr std::size_t max_key_size = -1;

    // Returning true lets the parser go on, here and in all the callbacks below.
    bool on_document_begin(json::error_code&) { return true; }
    bool on_document_end(json::error_code&) { return true; }
    bool on_array_begin(json::error_code&) { return true; }
    bool on_array_end(std::size_t, json::error_code&) { return true; }
    bool on_object_begin(json::error_code&) { return true; }
    bool on_object_end(std::size_t, json::error_code&) { return true; }
    bool on_string_part(json::string_view, std::size_t, json::error_code&) { return true; }
    bool on_string(json::string_view, std::size_t, json::error_code&) { return true; }
    bool on_key_part(json::string_view, std::size_t, json::error_code&) { return true; }
    bool on_key(json::string_view, std::size_t, json::error_code&) { return true; }
    bool on_number_part(json::string_view, json::error_code&) { return true; }
    bool on_int64(std::int64_t, json::string_view, json::error_code&) { return true; }
    bool on_uint64(std::uint64_t, json::string_view, json::error_code&) { return true; }
    bool on_double(double, json::string_view, json::error_code&) { return true; }
    bool on_bool(bool, json::error_code&) { return true; }
    bool on_null(json::error_code&) { return true; }
    bool on_comment_part(json::string_view, json::error_code&) { return true; }
    bool on_comment(json::string_view, json::error_code&) { return true; }
};

bool ParsesWhole(std::string_view text) {
    json::parse_options options;
    options.max_depth = MaxDepth;
    json::basic_parser<Discard> parser(options);
    json::error_code failure;
    // The first argument says that no more text follows, so an unfinished document is an error.
    const std::size_t read = parser.write_some(false, text.data(), text.size(), failure);
    // The parser stops after the first complete value without an error. For "{}x" it reads 2 of 3
    // bytes, and only the count shows the rest.
    return !failure && read == text.size();
}

}  // namespace

// Has to follow the constructor in skipping the mark, in the depth limit and in the second try, or
// the two would disagree about a text.
bool JsonDocument::IsWellFormed(std::string_view text) {
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    return ParsesWhole(text) || ParsesWhole(ReplaceLoneSurrogates(text));
}

// These are defaulted here because `Tree` is incomplete in the header, and destroying a
// `std::unique_ptr` needs the whole type. A move hands over the pointer, so values taken from the
// source stay valid as long as the new owner keeps the tree.
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

// Must not be called on a document that was moved from, which has no tree left.
JsonValue JsonDocument::Root() const& {
    return JsonValue(_tree->Root);
}

}  // namespace Host
