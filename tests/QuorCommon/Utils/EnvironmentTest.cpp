/*
 * Drives the device summary, the performance rating, the calls into Android and the build settings
 * through the state of the host engine. The tests set fields of the current device, install a
 * scripted Android or add resources, then ask static helpers for the results. Score and rating are
 * stored values that CheckPerformance renews, so it has to run after the device fields change.
 */
#include "Host/Engine/Device.h"
#include "Host/Engine/Resources.h"
#include "Host/Engine/SceneObject.h"
#include "Host/Mobile/ScriptedAndroid.h"
#include "Host/System/Errors.h"
#include "QuorCommon/Build/BuildConfig.h"
#include "QuorCommon/Utils/AndroidNativeUtils.h"
#include "QuorCommon/Utils/DeviceEnvironment.h"
#include "Support/EngineTest.h"

namespace QuorCommon {
namespace {

using EnvironmentTest = Support::EngineTest;

TEST_F(EnvironmentTest, TheSummaryHasItsFifteenLines) {
    Host::Device& device = Host::Device::Current();
    device.Model = "M1";
    device.Name = "Mine";
    device.ProcessorType = "ARM64";
    device.ProcessorCount = 2;
    device.SystemMemorySize = 12000;
    device.GraphicsDeviceVersion = "OpenGL ES 3.2 V@415.0";
    device.MaxTextureSize = 4096;
    device.Reachability = Host::NetworkReachability::ReachableViaCarrierDataNetwork;

    // Score and rating stand at 0 and High because CheckPerformance has not run here: the summary
    // prints the stored values and does not work them out from the two cores.
    EXPECT_EQ(DeviceEnvironment::GetSummary(), R"(deviceModel = M1
deviceName = Mine
processorType = ARM64
processorCount = 2
systemMemorySize = 12000
graphicsDeviceVendor = None
graphicsDeviceName = Headless
graphicsDeviceVersion = OpenGL ES 3.2 V@415.0
graphicsMemorySize = 0
graphicsShaderLevel = 0
maxTextureSize = 4096
PerformanceScore = 0
PerformanceRating = High
supportsImageEffects = False
NetworkReachability = ReachableViaCarrierDataNetwork)");
    EXPECT_EQ(DeviceEnvironment::GetOpenGLVersion(), 3.2f);
    device.GraphicsDeviceVersion = "Vulkan 1.1";
    // A version text of another graphics interface gives 0, although it holds a number too.
    EXPECT_EQ(DeviceEnvironment::GetOpenGLVersion(), 0);
}

TEST_F(EnvironmentTest, TheRatingFollowsMemoryAndCores) {
    using enum PerformanceRating;
    // The rows sit at the edges of the ratings. Eight cores do not make up for 1499 of memory, nor
    // 8000 of memory for three cores. With four cores High needs 5000, while eight cores reach it
    // with 3000.
    for (const auto& [cores, memory, score, rating] : {std::tuple{8, 1499, 4, Low},
                                                       {3, 8000, 4, Low},
                                                       {4, 1500, 6, Middle},
                                                       {7, 4999, 6, Middle},
                                                       {8, 3000, 9, High},
                                                       {4, 5000, 9, High}}) {
        Host::Device::Current().ProcessorCount = cores;
        Host::Device::Current().SystemMemorySize = memory;
        DeviceEnvironment::CheckPerformance();
        EXPECT_EQ(DeviceEnvironment::PerformanceScore(), score) << cores << ' ' << memory;
        EXPECT_EQ(DeviceEnvironment::PerformanceRating(), rating) << cores << ' ' << memory;
    }
}

TEST_F(EnvironmentTest, AndroidCallsCarryTheirTypesAndFailWithoutAnAndroidSide) {
    EXPECT_THAT(
        [] { AndroidNativeUtils::StaticCall("a.Bridge", "pay"); },
        testing::ThrowsMessage<Host::NotSupportedError>("Cannot reach a.Bridge.pay: no Android side is installed"));

    // The scripted side is installed from here on, so the failing call above has to come first.
    Host::ScriptedAndroid android;
    android.Return("getId", "id");
    const auto activity = AndroidNativeUtils::GetCurrentActivity();
    // The recorded text keeps the types apart: text is quoted, a 64-bit integer ends in L, and an
    // empty argument becomes null.
    AndroidNativeUtils::StaticCall("a.Bridge", "pay", {"1", 1, std::int64_t{1}, true, activity, Host::AsArgument({})});
    EXPECT_EQ(Host::AsText(activity.Call("getId")), "id");
    EXPECT_THAT(android.TakeCalls(),
                testing::ElementsAre(R"(a.Bridge.pay("1", 1, 1L, true, object, null))", "activity.getId()"));
}

TEST_F(EnvironmentTest, TheBuildSettingsAreTheResourceOfThatNameAndKind) {
    EXPECT_FALSE(BuildConfig::LoadCurrentBuildConfig());
    // The name alone is not enough: an entry of another kind under it leaves the lookup empty.
    Host::Resources::Add("BuildConfig", SceneObject::CreateTemplate("Other"));
    EXPECT_FALSE(BuildConfig::LoadCurrentBuildConfig());

    Host::Resources::Add("BuildConfig", Host::CreateAsset<BuildConfig>("BuildConfig"));
    const auto config = BuildConfig::LoadCurrentBuildConfig();
    EXPECT_EQ(config->AdType, "0");
    config->DefineList = {"A", "B"};
    EXPECT_EQ(config->DefineStr(), "A;B");
    config->OriginFileName = "game.apk";
    config->UploadPath = "";
    // An empty upload path falls back to the origin file name.
    EXPECT_EQ(config->GetUploadPath(), "game.apk");
    config->UploadPath = "up";
    EXPECT_EQ(config->GetUploadPath(), "up");
}

}  // namespace
}  // namespace QuorCommon
