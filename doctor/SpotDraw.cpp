#include "doctor/SpotDraw.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/platform/Debug.h"

namespace doctor {

int SpotCount(std::string_view owner, int min, int max, int available) {
    int count = max > min ? engine::Random::Range(min, max) : min;
    if (count > available || count < 0) {
        engine::Debug::LogWarning(
            engine::Concat(owner, ": ", count, " spots asked for, ", available, " exist; it uses what there is"));
        count = std::clamp(count, 0, available);
    }
    return count;
}

void DestroyAll(SpotList& objects) {
    for (const auto& object : objects)
        if (object) engine::Object::Destroy(object.get());
    objects.clear();
}

}  // namespace doctor
