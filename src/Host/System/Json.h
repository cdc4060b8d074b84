#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/members.hpp>

#include "Host/System/JsonValue.h"
#include "Host/System/Record.h"

/// The one JSON reader and writer for records (see `QUOR_RECORD`).
///
/// A field is a text, a flag, a 32- or 64-bit integer or float, an enumeration (as its number), a record, or a
/// `std::vector` or `std::optional` of those. Only an optional can be null.
namespace Host::Json {
namespace Detail {

template <class T, template <class...> class Template>
inline constexpr bool IsA = false;
template <class... Args, template <class...> class Template>
inline constexpr bool IsA<Template<Args...>, Template> = true;

template <class Record>
using Fields = boost::describe::describe_members<Record, boost::describe::mod_public | boost::describe::mod_inherited>;

struct FieldReader {
    std::string_view Name;
    void (*Read)(JsonValue value, void* record);
};

void ReadFields(JsonValue object, void* record, std::span<const FieldReader> fields);
void WriteText(std::string& out, std::string_view text);
void WriteFloat(std::string& out, float number);
void WriteFloat(std::string& out, double number);

/// Puts a comma before every member or element but the first.
void Separate(std::string& out);

template <class T>
void ReadInto(JsonValue value, T& target);

template <class Record, template <class...> class List, class... Field>
constexpr std::array<FieldReader, sizeof...(Field)> MakeReaders(List<Field...>) {
    return {FieldReader{Field::name, [](JsonValue value, void* record) {
                            ReadInto(value, static_cast<Record*>(record)->*Field::pointer);
                        }}...};
}

template <class T>
void ReadInto(JsonValue value, T& target) {
    if constexpr (std::same_as<T, std::string>) {
        target = value.AsText();
    } else if constexpr (std::same_as<T, bool>) {
        target = value.AsFlag();
    } else if constexpr (std::same_as<T, std::int32_t> || std::is_enum_v<T>) {
        target = static_cast<T>(value.AsInt32());
    } else if constexpr (std::same_as<T, std::int64_t>) {
        target = value.AsInt64();
    } else if constexpr (std::same_as<T, float>) {
        target = value.AsFloat();
    } else if constexpr (std::same_as<T, double>) {
        target = value.AsDouble();
    } else if constexpr (IsA<T, std::optional>) {
        target.reset();
        if (!value.IsNull()) {
            ReadInto(value, target.emplace(typename T::value_type()));
        }
    } else if constexpr (IsA<T, std::vector>) {
        target = T(value.ElementCount());
        for (std::size_t i = 0; i < target.size(); ++i) {
            ReadInto(value.Element(i), target[i]);
        }
    } else {
        static constexpr auto Readers = MakeReaders<T>(Fields<T>());
        ReadFields(value, &target, Readers);
    }
}

template <class T>
void Append(std::string& out, const T& value) {
    if constexpr (std::convertible_to<const T&, std::string_view>) {
        WriteText(out, value);
    } else if constexpr (std::same_as<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::signed_integral<T> || std::is_enum_v<T>) {
        out += std::to_string(static_cast<std::int64_t>(value));
    } else if constexpr (std::floating_point<T>) {
        WriteFloat(out, value);
    } else if constexpr (IsA<T, std::optional>) {
        if (value) {
            Append(out, *value);
        } else {
            out += "null";
        }
    } else if constexpr (IsA<T, std::vector>) {
        out += '[';
        for (const auto& element : value) {
            Separate(out);
            Append(out, element);
        }
        out += ']';
    } else {
        out += '{';
        [&]<template <class...> class List, class... Field>(List<Field...>) {
            ((Separate(out), WriteText(out, Field::name), out += ':', Append(out, value.*Field::pointer)), ...);
        }(Fields<T>());
        out += '}';
    }
}

}  // namespace Detail

/// Writes the fields in declaration order, those of the bases first, without indentation.
template <class T>
std::string Write(const T& value) {
    std::string text;
    Detail::Append(text, value);
    return text;
}

/// Matches keys to fields exactly, and failing that ignoring case. Unknown keys are skipped, and a field without a
/// key keeps its default. What does not fit raises a `FormatError` that names the field and never quotes the input.
template <class T>
T Read(JsonValue value) {
    T result{};
    Detail::ReadInto(value, result);
    return result;
}

template <class T>
T Read(std::string_view text) {
    const JsonDocument document(text);
    return Read<T>(document.Root());
}

/// The same for a record that exists already.
template <class T>
void ReadInto(std::string_view text, T& record) {
    const JsonDocument document(text);
    Detail::ReadInto(document.Root(), record);
}

}  // namespace Host::Json
