#pragma once

/// The reader of a stadium's description file.

#include "league/Stadia/description/StadiumDescription.h"

namespace league {

struct StadiumInfo : StadiumDescription {
    /// The path may have any extension, or none. A file that is missing or damaged changes nothing.
    bool read(std::string_view path);
};

} // namespace league
