#pragma once

/// The shells' switches on the command line. Each starts with "-" or "/", and its value follows without a blank:
///
///     -ez3        three league days run by themselves
///     -n7         seeds the generator, which is otherwise seeded from the clock
///     -ns7        the seed of every game that is written
///     -r          records the input, into "io0.DAT" or the next free name
///     -pio0.DAT   replays that journal
///     -xcs, -xcu, -xp, -xaADDRESS, -xdTEXT, -xt3    remote play

#include <span>
#include <string>

namespace toolkit {

/// Anything else is passed over. The result is the number of days of "-ez", which belongs in the glue record.
int ApplySwitches(std::span<const std::string> arguments);

} // namespace toolkit
