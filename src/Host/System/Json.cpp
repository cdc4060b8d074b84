/*
 * Holds the parts of record reading and writing that do not depend on the record's type. Reading
 * hands each member of a JSON object to the reader of the matching field, which may come back here
 * for a nested record. Writing appends to the caller's string, whose last character decides about
 * commas.
 */
#include "Host/System/Json.h"

#include <algorithm>
#include <cmath>

#include <boost/json/serialize.hpp>

#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "Host/System/Text.h"

namespace Host::Json::Detail {
namespace {

class RecordReader {
public:
    RecordReader(void* record, std::span<const FieldReader> fields)
        : _record(record), _fields(fields), _expected(fields.begin()) {}

    void operator()(std::string_view key, JsonValue value) {
        const auto field = Find(key);
        if (field == _fields.end()) {
            return;
        }
        // With fields A, B, C and keys A, C, B, the search for C moves this to the end, so B has
        // to be searched for too.
        _expected = field + 1;
        try {
            field->Read(value, _record);
        } catch (const FormatError& error) {
            throw FormatError(Format("{0} in {1}", error, field->Name));
        }
    }

private:
    using Position = std::span<const FieldReader>::iterator;

    Position Find(std::string_view key) const {
        // Keys mostly come in the record's own order.
        if (_expected != _fields.end() && _expected->Name == key) {
            return _expected;
        }
        // Goes over all fields before letter case is ignored, so that of two names differing only
        // in case the exact one wins.
        if (const auto exact = std::ranges::find(_fields, key, &FieldReader::Name); exact != _fields.end()) {
            return exact;
        }
        return std::ranges::find_if(_fields, [&](const auto& field) { return EqualsIgnoringCase(field.Name, key); });
    }

    void* _record;
    std::span<const FieldReader> _fields;
    Position _expected;
};

/// JSON has no number for NaN and the infinities, so they go as texts.
template <std::floating_point T>
void WriteAnyFloat(std::string& out, T number) {
    if (std::isfinite(number)) {
        out += FloatToString(number);
    } else {
        WriteText(out, FloatToString(number));
    }
}

}  // namespace

void ReadFields(JsonValue object, void* record, std::span<const FieldReader> fields) {
    RecordReader reader(record, fields);
    object.ForEachMember(std::ref(reader));
}

void WriteText(std::string& out, std::string_view text) {
    out += boost::json::serialize(boost::json::string_view(DecodeUtf8(text)));
}

void WriteFloat(std::string& out, float number) {
    WriteAnyFloat(out, number);
}

void WriteFloat(std::string& out, double number) {
    WriteAnyFloat(out, number);
}

void Separate(std::string& out) {
    // The text must not be empty here. A finished value never ends in an opening bracket: even the
    // text "[" ends in its quote.
    if (out.back() != '{' && out.back() != '[') {
        out += ',';
    }
}

}  // namespace Host::Json::Detail
