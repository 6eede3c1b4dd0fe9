#pragma once

/// The places where sounds are heard, from sound/rooms.toml.

#include "content/common/Toml.h"
#include "content/sound/Signal.h"

namespace content {

class Room {
public:
    /// The one of those rooms that `name` names.
    Room(const Toml& rooms, const Toml& name);

    /// The sound with its echoes and its ring. A listener's two ears, 0 and 1, hear them differently.
    Signal heard(const Signal& sound, int ear = 0) const;

private:
    struct Echo {
        double delay;
        double level;
    };

    Signal ringOf(const Signal& sound, int ear) const;

    std::vector<Echo> echoes_;
    double ringSeconds_ = 0;
    double ringLevel_ = 0;
    double brightness_ = 0;
};

} // namespace content
