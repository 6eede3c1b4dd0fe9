#pragma once

/// The contract between the launcher and the modules. A module exports one entry, which takes the module record and
/// returns the module that is to run next:
///
///     extern "C" [[gnu::visibility("default")]] ModuleId RunSim(RQ_INFO* record);

#include "platform/Library.h"
#include "platform/windows/Window.h"

#include <cstdint>

namespace platform {

/// Files keep these numbers.
enum class ModuleId : std::int32_t {
    End = 0,
    /// Asked for by a module, it stands for whichever shell was used last.
    LeagueShell = 1,
    Game = 2,
    IntroMovie = 3,
    Lineup = 5,
    Tallyman = 6,
    ChampMovie = 7,
    HeadToHead = 8,
    StartDialog = 9,
    Clubhouse = 10,
};

/// The launcher builds it for each call, and owns it.
struct RQ_INFO {
    static constexpr std::uint32_t Size = 32;

    std::uint32_t size = Size;
    /// The desktop picture in use, by which a module chooses its own backgrounds.
    std::int32_t pictureNumber = 0;
    /// The parent of every window of the module.
    Window desktopWindow{};
    Library instance{};
    Cursor normalCursor = Cursor::None;
    Cursor waitCursor = Cursor::None;
    std::int32_t remotePlay = 0;
    /// On entry, the module to return to. A shell stores its result here too.
    ModuleId nextModule = ModuleId::End;
};

static_assert(sizeof(RQ_INFO) == RQ_INFO::Size);

using ModuleEntry = ModuleId(RQ_INFO* record);

} // namespace platform
