#include "modules/KDSim/state/HitRecord.h"

#include "platform/Files.h"

namespace ballpark {

HitRecord theHitRecord;

bool HitRecord::append(std::string_view path) const
{
    if (!isOn())
        return false;

    // Nothing measures the ball yet, so each record holds the values that it starts with: a launch point and its
    // angles, eight numbers and a second point, all zero, and then six more.
    platform::ByteWriter record;
    record.zeros(6 + 6 + 8 * 4 + 6);
    for (const int value : {6, 0, 0, 3, 0, 0})
        record.i32(value);
    return platform::files::append(path, record.data());
}

} // namespace ballpark
