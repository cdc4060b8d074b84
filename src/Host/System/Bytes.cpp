#include "Host/System/Bytes.h"

#include <iterator>

#include <boost/algorithm/hex.hpp>

namespace Host {

std::string ToHex(ByteView bytes) {
    std::string digits;
    digits.reserve(2 * bytes.size());
    boost::algorithm::hex_lower(bytes.begin(), bytes.end(), std::back_inserter(digits));
    return digits;
}

}  // namespace Host
