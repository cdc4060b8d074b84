#pragma once

#include <memory>

#include "Host/Engine/Component.h"

namespace QuorCommon {

class AssetContainer;

/// Points from a container's inspector node back to the container, and so keeps that alive.
class AssetContainerComponent final : public Host::Component {
public:
    std::shared_ptr<AssetContainer> Container;

private:
    void Start() override;
};

}  // namespace QuorCommon
