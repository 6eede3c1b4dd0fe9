/*
 * Passes requests on to the backend, after turning file names into host paths and checking pad
 * numbers; the machine's description is a constant.
 */
#include "platform/System.h"

#include "platform/Backend.h"
#include "platform/Files.h"

namespace platform {

bool isWatched()
{
    return backend().isWatched();
}

const SystemInfo& systemInfo()
{
    static constexpr SystemInfo Machine;
    return Machine;
}

PageOpening openWebPage(std::string_view fileName)
{
    const auto path = files::hostPathForReading(fileName);
    if (!path)
        return PageOpening::NoSuchFile;
    return backend().openPage(std::string(fileName), *path) ? PageOpening::Shown : PageOpening::NoBrowser;
}

PageOpening openProgram(std::string_view fileName)
{
    // Without a dot, rfind gives npos and the whole name is kept: "Preview" becomes "Preview.htm".
    return openWebPage(std::string(fileName.substr(0, fileName.rfind('.'))) + ".htm");
}

void beep()
{
    backend().beep();
}

std::optional<PadState> readPad(int number)
{
    // The backend gets only numbers from 0 to 15 from here.
    return number >= 0 && number < MaxPads ? backend().readPad(number) : std::nullopt;
}

} // namespace platform
