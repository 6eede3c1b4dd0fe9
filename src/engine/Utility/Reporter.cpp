/*
 * Builds the text of an error box, shows it and then runs the registered shutdown routine, in that
 * order. AssertionFailed and ShowFatalError meet in report; the first returns false to its caller,
 * while FatalError goes on to throw. The throw is reached only if the shutdown routine returns.
 */
#include "engine/Utility/Reporter.h"

#include "platform/FatalError.h"
#include "platform/Files.h"
#include "platform/dialogs/MessageBox.h"

#include <fmt/format.h>

#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view FatalHeading = "\r\nAn error has occurred in Pennantry.\r\n";

constexpr std::string_view AssertionHeading = "\r\nAn error has occurred in Pennantry.  At the top of the screen\r\n"
                                              "you should see an error message with an MS-DOS filename followed\r\n"
                                              "by a number.  Please write down the filename and line number for\r\n"
                                              "for future reference.\r\n";

constexpr std::string_view Advice = "\r\nPlease try exiting Windows, rebooting, and re-running Pennantry\r\n"
                                    "to see if the problem occurs again.  If the program continues to\r\n"
                                    "fail, you should check the Pennantry help file for more trouble-\r\n"
                                    "shooting tips. To open the help file, press the F1 key while running\r\n"
                                    "the game, or double-click on the Pennantry Help icon in the Halvor\r\n"
                                    "program group.\r\n\r\n";

ShutdownRoutine shutdownRoutine = nullptr;

/// The box shows the line as a signed 16-bit number, as it always has.
std::string placeOf(const std::source_location& where)
{
    return fmt::format("{}:{}", platform::files::lastPart(where.file_name()), static_cast<std::int16_t>(where.line()));
}

void report(std::string_view text, std::string_view caption, platform::BoxIcon icon)
{
    platform::messageBox({}, text, caption, icon);
    // Without a routine, the box is all that happens.
    if (shutdownRoutine)
        shutdownRoutine(0);
}

} // namespace

bool AssertionFailed(std::string_view message, std::source_location where)
{
    // An empty message leaves out the brackets and their line.
    const std::string detail = message.empty() ? "" : fmt::format("[{}]\r\n", message);
    // The place comes first, since AssertionHeading sends the reader to the top for the file name
    // and number.
    report(fmt::format("{}\r\n{}{}{}", placeOf(where), detail, AssertionHeading, Advice), "Assertion Failed",
           platform::BoxIcon::Warning);
    return false;
}

void ShowFatalError(std::string_view message)
{
    report(fmt::format("{}\r\n{}{}", message, FatalHeading, Advice), "System Error", platform::BoxIcon::Error);
}

void FatalError(std::string_view message, std::source_location where)
{
    ShowFatalError(message);
    // The box shows the message without the place, which travels in the exception.
    throw platform::FatalError(fmt::format("{}: {}", placeOf(where), message));
}

void SetShutdownRoutine(ShutdownRoutine routine)
{
    // A new routine replaces the old one, and a null one turns the step off.
    shutdownRoutine = routine;
}

} // namespace engine
