/*
 * Stands in for the launcher, so that a test can start a shell module by itself. stageShell
 * prepares the command line, the glue record and a desktop window, and must come before the module
 * runs; the other two functions need the shell's window or screen to exist.
 */
#include "toolkit/stage/ShellStage.h"

#include "league/Records/GlueRecord.h"
#include "platform/Arguments.h"
#include "platform/windows/Message.h"
#include "toolkit/Vm/drawing/VirtualScreen.h"

namespace support {

using namespace platform;

RQ_INFO stageShell(std::vector<std::string> arguments)
{
    setProcessArguments(std::move(arguments));
    // Without a glue record the shell stops with an error box.
    league::theGlue.setLastModule(static_cast<int>(ModuleId::Lineup));
    const Window desktop = Window::create({.className = "Stage",
                                           .style = Style::Desktop | Style::Visible,
                                           .bounds = Rect::of(ScreenSize),
                                           .procedure = [](const Message&) { return false; }});
    return {.desktopWindow = desktop,
            .normalCursor = Cursor::Arrow,
            .waitCursor = Cursor::Wait,
            .nextModule = ModuleId::StartDialog};
}

Point onShell(Point at)
{
    return toolkit::ShellWindow().toScreen(at);
}

std::vector<std::uint8_t> shellPixels()
{
    return toolkit::vm_saveArea(toolkit::ShellScreen).pixels;
}

} // namespace support
