#include <algorithm>

#include "Fuzzing.h"
#include "QuorCommon/Net/IPStringParser.h"

using QuorCommon::IPStringParser;

void Fuzz(std::string_view input) {
    // Anything else would be looked up by name, and a fuzzer must stay off the network.
    if (std::ranges::count(input, ':') < 2 && !Host::IpAddress::TryParse(input.substr(0, input.find(':')))) {
        return;
    }
    const Host::IpEndPoint endPoint = IPStringParser::Parse(std::string(input), 80);
    try {
        Expect(IPStringParser::Parse(endPoint.ToString()) == endPoint, "an end point's text gives the same end point");
    } catch (const Host::Error&) {
        Expect(false, "an end point's text can be read");
    }
}
