#pragma once

#include <array>
#include <string_view>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

/// Names the values of an enumeration, beside it, for `ToString` and `EnumEntries`.
#define QUOR_ENUM(Type, ...) BOOST_DESCRIBE_ENUM(Type, __VA_ARGS__)

/// The same for an enumeration inside a class.
#define QUOR_NESTED_ENUM(Type, ...) BOOST_DESCRIBE_NESTED_ENUM(Type, __VA_ARGS__)

namespace Host {

template <class E>
concept NamedEnum = boost::describe::has_describe_enumerators<E>::value;

template <class E>
struct EnumEntry {
    E Value;
    std::string_view Name;
};

/// The values of an enumeration with their names, in the order named.
template <NamedEnum E>
inline constexpr auto EnumEntries = []<template <class...> class List, class... Entry>(List<Entry...>) {
    return std::array<EnumEntry<E>, sizeof...(Entry)>{EnumEntry<E>{Entry::value, Entry::name}...};
}(boost::describe::describe_enumerators<E>());

}  // namespace Host
