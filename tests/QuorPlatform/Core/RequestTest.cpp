#include "QuorPlatform/PlatformTest.h"

namespace QuorPlatform {
namespace {

TEST_F(PlatformTest, ALoginIsPostedAndItsAnswerRead) {
    Answer({{"/account/login", {R"({"retCode":0,"userId":"u1","token":"t1"})"}}});
    EXPECT_EQ(Finish(PlatformInterface::Login("ann", "pw", {}, {}, {})).token, "t1");
    EXPECT_THAT(TakePosts(),
                testing::ElementsAre(
                    Post{"/account/login",
                         R"({"passportId":"ann","password":"pw","channelID":"","thirdUserId":"","thirdToken":""})"}));
}

}  // namespace
}  // namespace QuorPlatform
