#include "Host/Engine/Object.h"

#include "Host/Engine/Engine.h"
#include "Host/Engine/Scene.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"

namespace Host {

void Detail::ThrowGone(bool wasDestroyed) {
    throw InvalidOperationError(wasDestroyed ? "The object has been destroyed" : "The object is missing");
}

void Detail::Adopt(std::unique_ptr<Object> object) {
    Engine::Current().CurrentScene().Adopt(std::move(object));
}

std::string Object::ToString() const {
    return Format("{0} ({1})", _name, TypeName(typeid(*this)));
}

void Destroy(const Ref<Object>& object) {
    if (object) {
        Engine::Current().CurrentScene().DestroyLater(*object);
    }
}

void DestroyImmediate(const Ref<Object>& object) {
    if (object) {
        Engine::Current().CurrentScene().DestroyNow(*object);
    }
}

}  // namespace Host
