#include "Host/Engine/Object.h"

#include <deque>
#include <mutex>
#include <vector>

#include "Host/Engine/Engine.h"
#include "Host/Engine/Scene.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"

namespace Host {
namespace {

/// The process's slots. There are as many as there have been objects at one time.
class Slots {
public:
    /// Never destroyed, since a handle in a static field outlives every engine.
    static Slots& Instance() {
        static auto* const slots = new Slots();
        return *slots;
    }

    Detail::Lifeline Take(Object& object) {
        const std::scoped_lock lock(_mutex);
        if (_free.empty()) {
            _free.push_back(&_all.emplace_back());
        }
        Detail::Slot* slot = _free.back();
        _free.pop_back();
        slot->Target = &object;
        return {slot, slot->Generation};
    }

    void GiveBack(Detail::Slot& slot) {
        const std::scoped_lock lock(_mutex);
        slot = {.Generation = slot.Generation + 1};
        _free.push_back(&slot);
    }

private:
    std::mutex _mutex;
    std::deque<Detail::Slot> _all;
    std::vector<Detail::Slot*> _free;
};

}  // namespace

void Detail::ThrowGone(bool wasDestroyed) {
    throw InvalidOperationError(wasDestroyed ? "The object has been destroyed" : "The object is missing");
}

void Detail::Adopt(std::unique_ptr<Object> object) {
    Engine::Current().CurrentScene().Adopt(std::move(object));
}

Object::Object() : _lifeline(Slots::Instance().Take(*this)) {}

Object::~Object() {
    Slots::Instance().GiveBack(*_lifeline.Place);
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
