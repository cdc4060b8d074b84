#include "Host/System/Bytes.h"

#include <iterator>

#include <boost/algorithm/hex.hpp>

#include "Host/System/Errors.h"

namespace Host {

std::string ToHex(ByteView bytes) {
    std::string digits;
    digits.reserve(2 * bytes.size());
    boost::algorithm::hex_lower(bytes.begin(), bytes.end(), std::back_inserter(digits));
    return digits;
}

Bytes FromHex(std::string_view digits) {
    try {
        Bytes bytes;
        boost::algorithm::unhex(digits.begin(), digits.end(), std::back_inserter(bytes));
        return bytes;
    } catch (const boost::algorithm::hex_decode_error&) {
        throw FormatError("The text is not pairs of hexadecimal digits");
    }
}

}  // namespace Host
