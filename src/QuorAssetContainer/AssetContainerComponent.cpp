#include "QuorAssetContainer/AssetContainerComponent.h"

#include "QuorAssetContainer/AssetContainer.h"

namespace QuorCommon {

void AssetContainerComponent::Start() {
    // A container that made its node in its constructor can be shared only now.
    if (Container) {
        Container = Container->RequireShared();
    }
}

}  // namespace QuorCommon
