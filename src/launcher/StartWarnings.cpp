/*
 * Goes through a table of warnings in a fixed order and stops when the player quits. Dismissals
 * are bits of a single number in the store, which is read afresh for each warning and committed as
 * soon as a bit is set, so a dismissal holds even if the player quits at the next warning.
 */
#include "launcher/StartWarnings.h"

#include "launcher/DesktopWindow.h"
#include "libraries/Prefstore/Prefstore.h"
#include "libraries/Prefstore/WarningBox.h"

namespace launcher {

using platform::LauncherStrings;
using prefstore::WarningResult;

namespace {

// Powers of two, because they are joined in one number: dismissing the processor and memory
// warnings stores 1 + 4 = 5.
enum IgnoreBit { IgnoreProcessor = 1, IgnoreVideo = 2, IgnoreMemory = 4, IgnoreColors = 8 };

constexpr int PaletteDepth = 8;

int ignoreMask()
{
    return prefstore::readInteger("Dugout", "Ignore", 0);
}

void SetIgnoreBit(IgnoreBit bit)
{
    prefstore::writeInteger("Dugout", "Ignore", ignoreMask() | bit);
    prefstore::commit();
}

} // namespace

bool ShowStartWarnings(const platform::SystemInfo& system, const MachineFlags& machine, Warnings which)
{
    // On other systems than Windows 95, or with OnlyColors, only the two rows about colours can
    // apply.
    const bool judgesMachine = which == Warnings::All && system.platformId == Windows95;
    // The colour rows share a bit but never apply together: a depth of 4 picks the first, 16 the
    // second and 8 neither. Dismissing one therefore silences the other too, should the display
    // change.
    const struct {
        bool applies;
        IgnoreBit bit;
        LauncherStrings text;
    } warnings[] = {
        {judgesMachine && machine.slowProcessor, IgnoreProcessor, LauncherStrings::SlowProcessor},
        {judgesMachine && machine.slowVideo, IgnoreVideo, LauncherStrings::SlowVideo},
        {judgesMachine && machine.lowMemory, IgnoreMemory, LauncherStrings::LowMemory},
        {system.bitsPerPixel < PaletteDepth, IgnoreColors, LauncherStrings::TooFewColors},
        {system.bitsPerPixel > PaletteDepth, IgnoreColors, LauncherStrings::TooManyColors},
    };
    for (const auto& [applies, bit, text] : warnings) {
        if (!applies || (ignoreMask() & bit) != 0)
            continue;
        const WarningResult result = prefstore::warningBox({}, launcherString(text), caption());
        if (result == WarningResult::Quit)
            return false;
        if (result == WarningResult::DoNotShowAgain)
            SetIgnoreBit(bit);
    }
    return true;
}

} // namespace launcher
