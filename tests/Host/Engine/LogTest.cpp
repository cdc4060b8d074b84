/*
 * Sends one address with secrets in its query and fragment through plain lines, exceptions and a
 * guarded call, and checks that the log keeps only the part up to the question mark.
 */
#include "Host/Engine/Log.h"

#include <string>

#include <gmock/gmock.h>

#include "Host/System/Errors.h"
#include "Support/LogRecorder.h"

namespace Host {
namespace {

using namespace testing;

TEST(LogTest, EveryRoadMasksTheQueriesOfAddresses) {
    const Support::LogRecorder log;
    const std::string address = "http://127.0.0.1:1/account/done?token=SECRET-t#password=SECRET-p";
    Log::Info("Received: from " + address);
    Log::Warning("Redirected to " + address);
    Log::Error(address);
    Log::Exception(std::make_exception_ptr(ArgumentError("Invalid address '" + address + "'")));
    // The second argument is no part of an address, yet it must stay out of the log too.
    Log::Exception(std::make_exception_ptr(ConfidentialFormatError("Cut at " + address + ": ", "SECRET-input")));
    // Guard logs what its function throws, which makes the third exception counted below.
    Log::Guard([&] { throw IoError("Could not reach " + address); });

    EXPECT_THAT(log.All(), Not(HasSubstr("SECRET")));
    EXPECT_THAT(log.All(), HasSubstr("http://127.0.0.1:1/account/done?"));
    EXPECT_EQ(log.Exceptions().size(), 3);
}

}  // namespace
}  // namespace Host
