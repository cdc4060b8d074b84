#pragma once

#include <cstdint>
#include <vector>

#include "Host/Engine/Object.h"
#include "Host/System/Record.h"
#include "QuorCommon/Build/BuildConfig.h"
#include "QuorCommon/HostTypes.h"

// The settings of the tool that builds packages and publishes patches. The running client never reads them. Whoever
// runs the tool fills in the credentials, which belong neither in a package nor in the log.

namespace QuorCommon {

/// The compile symbols that the build tool offers.
class QuickBuildGlobalConfig : public Host::Object {
public:
    std::vector<BuildConfig::DefineSymbol> DefineList;
};

struct SFtploaderConfig {
    Text host;
    std::int32_t port = 0;
    Text user;
    Text pass;
    Text path;
    QUOR_RECORD(SFtploaderConfig, (), host, port, user, pass, path)
};

struct TencentCosUploaderConfig {
    Text secret_key;
    Text secret_id;
    Text bucket;
    Text region;
    Text path;
    QUOR_RECORD(TencentCosUploaderConfig, (), secret_key, secret_id, bucket, region, path)
};

struct AliCdnUploaderConfig {
    Text endPoint;
    Text accessKeyId;
    Text accessKeySecret;
    Text bucketName;
    Text regionId;
    Text cdnPath;
    QUOR_RECORD(AliCdnUploaderConfig, (), endPoint, accessKeyId, accessKeySecret, bucketName, regionId, cdnPath)
};

struct GoogleCloudUpLoaderConfig {
    Text endPoint;
    Text accessKeyId;
    Text accessKeySecret;
    Text bucketName;
    Text cdnPath;
    QUOR_RECORD(GoogleCloudUpLoaderConfig, (), endPoint, accessKeyId, accessKeySecret, bucketName, cdnPath)
};

}  // namespace QuorCommon
