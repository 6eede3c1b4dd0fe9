#pragma once

/// What the shells know of a stadium: the member "info.dat" of its description file, "stadia\<name>.dt".

#include "platform/Bytes.h"

#include <optional>

namespace league {

struct StadiumDescription {
    static constexpr std::string_view MemberName = "info.dat";

    std::string name;
    bool roofed = false;
    bool turf = false; ///< Its own surface, which the player may change.

    /// None if it is cut short, or of another kind or version.
    static std::optional<StadiumDescription> decode(platform::ByteView member);
    platform::Bytes encode() const;
};

} // namespace league
