/*
 * Builds the surroundings that the sample runs in. For each of two servers, the constructor takes
 * a given address or starts a local server, and records the result in the shared `_deployment`. It
 * then writes the package's bundles and scripts the phone's answers. The login token travels from
 * the platform's API hook to the store's login script through one shared string.
 */
#include "World.h"

#include <cstdlib>

#include "Host/Engine/Assets/BundleManifest.h"
#include "Host/Engine/Assets/BundleWriter.h"
#include "Host/Engine/Resources.h"
#include "Host/Mobile/ScriptedU8Sdk.h"
#include "Host/System/Cipher.h"
#include "QuorAssetContainer/AssetBundleManager.h"
#include "QuorAssetContainer/AssetContainer.h"
#include "QuorAssetContainer/DefaultAssetBundleLoader.h"
#include "QuorCommon/Build/BuildConfig.h"
#include "QuorPlatform/Core/PlatformInterface.h"

namespace Sample {
namespace {

using namespace QuorCommon;
using namespace QuorPlatform;

constexpr char GreetingPath[] = "Assets/UI/Greeting.txt";
constexpr char CardPath[] = "Assets/UI/Card.template";

// The package and the patch both get their interface from here, under the same asset paths. They
// differ in the greeting alone, so the text on screen tells which of the two was loaded.
Host::BundleWriter InterfaceBundle(std::string_view greeting) {
    return Host::BundleWriter()
        .AddText(GreetingPath, greeting)
        .AddTemplate(CardPath, {.Name = "Card", .Children = {{.Name = "Icon"}, {.Name = "Title"}}});
}

/// What the build tool would put into the package.
void InstallPackage() {
    const auto build = Host::CreateAsset<BuildConfig>("BuildConfig");
    build->BundleVersion = "1.0.0.0";
    build->VersionFlowConfig = "sample";
    build->ChannelTag = "u8";
    build->PlatformSource = 1;
    Host::Resources::Add(std::string(BuildConfig::CurConfigResPath), build);

    const DefaultAssetBundleLoader package;
    Host::BundleWriter()
        .AddRecord(AssetBundleManager::ManifestAssetPath, Host::BundleManifest({{.Name = "ui"}}))
        .Write(package.GetLoadingPath(std::string(AssetBundleManager::AssetBundlesFolderName)));
    // The bundle name "ui" has to agree in three places: the manifest above, the items listed here
    // and the path that the interface bundle is written to below.
    Host::BundleWriter()
        .AddRecord(AssetContainer::GetConfigAssetPath("UI"),
                   AssetItemConfig({{"Greeting", GreetingPath, "ui"}, {"Card", CardPath, "ui"}}))
        .Write(package.GetLoadingPath(AssetContainer::GetConfigBundleName("UI")));
    InterfaceBundle("Hello from the package").Write(package.GetLoadingPath("ui"));
}

// A variable that is set but empty counts as absent. Without a fallback that raises the error,
// which names the variable.
std::string FromEnvironment(const char* name, const Text& fallback = {}) {
    if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
        return value;
    }
    if (!fallback) {
        throw Host::ArgumentError(Host::Format("--platform-server needs {0} in the environment", name));
    }
    return *fallback;
}

// Each call draws new random bytes, so the player's password and the client secret differ from
// each other and from run to run.
std::string NewSecret() {
    return Host::ToHex(Host::Cipher::RandomBytes(16));
}

}  // namespace

// The two choices are independent: a given platform server can go with a local file server, and
// the reverse. A server that is not started leaves its optional empty.
World::World(const Options& options) {
    if (options.PlatformServer) {
        UsePlatformServer(*options.PlatformServer);
    } else {
        StartPlatformServer();
    }
    if (options.VersionServer) {
        _deployment->VersionUrl = *options.VersionServer;
    } else {
        StartFileServer();
    }
    InstallPackage();
    SetUpPhone();
}

void World::StartPlatformServer() {
    _player = {.Account = "ada", .Pass = NewSecret()};
    _deployment->ClientId = "sample";
    _deployment->ClientSecret = NewSecret();
    _deployment->Salt = *PlatformAPISetting::Salt;
    // The server gets the very values that the client will use, so the account and the deployment
    // must be filled in before this. Its address can be asked for only once it exists.
    _platformServer.emplace(StandIns::PlatformServer::Options{_deployment->ClientId, _deployment->ClientSecret,
                                                              _player.Account, _player.Pass});
    _deployment->PlatformUrl = _platformServer->Url();
}

void World::UsePlatformServer(const std::string& url) {
    _deployment->PlatformUrl = url;
    _deployment->ClientId = FromEnvironment("QUOR_CLIENT_ID");
    _deployment->ClientSecret = FromEnvironment("QUOR_CLIENT_SECRET");
    // The one setting here with a fallback; the others must come from the environment.
    _deployment->Salt = FromEnvironment("QUOR_SALT", PlatformAPISetting::Salt);
    _player = {.Account = FromEnvironment("QUOR_ACCOUNT"), .Pass = FromEnvironment("QUOR_PASSWORD")};
}

void World::StartFileServer() {
    _fileServer.emplace().Publish("1.0.1.0", {{"ui.bundle", InterfaceBundle("Hello from patch 1.0.1.0").Pack()}});
    _deployment->VersionUrl = _fileServer->Url();
}

void World::SetUpPhone() {
    for (const char* identifier : {"androidOaid", "getIMEIDeviceId", "GetUserAgent"}) {
        _android.Return(identifier, "");
    }
    _android.Answer("initSDK", "onInitCallBack", "0");
    _android.Answer("U2A_AppPayUsingZFB", "OnPayCallback", "9000|paid");

    const auto store = Host::InstallService<Host::ScriptedU8Sdk>();
    store->ChannelNumber = "10";
    store->DynamicParams = {{"AdType", "1"}, {"PKGURL", "https://store.example/quor-sample"}};

    // A real store has its own server issue the token. This one has none, so it listens in on the platform's login
    // and passes that token on, which a real login server accepts too.
    const auto token = std::make_shared<std::string>();
    PlatformInterface::OnApiRequesting = [token](const IPlatformAPI& request, bool) {
        // Requests other than a login leave the token alone. A login answer without a token
        // empties it.
        if (const auto* login = dynamic_cast<const Login::Output*>(request.PlatformOutput())) {
            *token = login->token.value_or("");
        }
    };
    // The token is read when the store login runs and not when the script is set, so the
    // platform's login must have come through the hook by then; before that it is empty.
    store->LoginScript = [token](const Host::U8Arguments& args) {
        return Host::U8LoginResult{.IsSuccess = true, .UserId = args.at("gameUid").value_or(""), .Token = *token};
    };
}

}  // namespace Sample
