#pragma once

#include <boost/describe/class.hpp>

/// Names a record's bases, in parentheses, and its public fields once more, for the JSON reader and writer.
/// It stands inside the record, after the fields: `QUOR_RECORD(Output, (BasePlatformOutput), userId, token)`.
#define QUOR_RECORD(Type, Bases, ...) BOOST_DESCRIBE_CLASS(Type, Bases, (__VA_ARGS__), (), ())
