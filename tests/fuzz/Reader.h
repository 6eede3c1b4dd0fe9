#pragma once

/// One kind of file that the game reads and cannot trust. Each unit of readers/ defines one, under its own name.
/// Refusing an input is fine, even with a box or a fatal error. A crash, a hang or undefined behaviour is a finding.

#include "platform/Files.h"

#include <functional>
#include <source_location>

namespace fuzz {

using platform::Bytes;
using platform::ByteView;
using Seeds = std::vector<Bytes>;
namespace files = platform::files;

class Reader {
public:
    /// `prepare` runs once, in a fresh program folder, and gives good inputs to start from.
    Reader(Seeds (*prepare)(), void (*read)(ByteView), std::source_location unit = std::source_location::current());

    /// Ends the program, with a list of the readers, if there is none of that name.
    static const Reader& named(std::string_view name);

    Seeds prepare() const;
    void feed(ByteView input) const;

private:
    Seeds (*prepare_)();
    void (*read_)(ByteView);
};

/// A file of the program folder, or of the data under it, that must be there.
Bytes contentsOf(std::string_view name);

/// For work that needs fresh statics, as a game does. Its files stay, and libFuzzer learns what code it reached.
void inOwnProcess(const std::function<void()>& work);

/// For files too large to be inputs themselves. The input is then a list of edits, each of a region, a place and a
/// byte.
void applyEdits(ByteView edits, std::span<const std::span<std::uint8_t>> regions);
/// The seeds of such a reader: an edit near the start of each region.
Seeds firstEdits(std::size_t regionCount);

} // namespace fuzz
