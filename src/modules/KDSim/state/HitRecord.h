#pragma once

/// The optional log of balls put in play, which gains one record for each.

#include "engine/Utility/Switchable.h"
#include "modules/KDSim/Baseball.h"
#include "modules/KDSim/state/FlowObjects.h"

#include <string_view>

namespace ballpark {

class HitRecord : public Switchable {
public:
    /// False when the log is switched off, or cannot be written.
    bool append(std::string_view path) const;
};

} // namespace ballpark
