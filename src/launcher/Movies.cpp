/// The two modules that the launcher holds itself.

#include "engine/Utility/files/Folders.h"
#include "launcher/DesktopWindow.h"
#include "launcher/Machine.h"
#include "launcher/MoviePlayer.h"
#include "launcher/SavedPalette.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/windows/ModuleRecord.h"

namespace launcher {

using platform::ModuleId;
using platform::RQ_INFO;

namespace {

// The champions' movie repeats, so without this minute only the player could end it.
constexpr int ChampionLimitMs = 60'000;

void show(const RQ_INFO& record, std::string_view fileName, bool repeats, int limitMs)
{
    theDesktop.removePicture();
    // The result is dropped on purpose: a movie that is missing or skipped leads on to the next
    // module like one that was watched.
    MoviePlayer::play(record.desktopWindow, engine::ReadSourceFolder() + "DIROZOZO\\VIDEOS\\" + std::string(fileName),
                      theDesktop.cursors().opening, {.fit = PlayFlags::Fit::DoubleSize, .repeats = repeats}, limitMs);
}

} // namespace

extern "C" ModuleId RunIntroMovie(RQ_INFO* record)
{
    const MachineFlags machine = ReadMachineFlags();
    // Without a measured speed the drive counts as slow, since ReadMachineFlags then takes it as
    // 0. A Pentium with a drive of speed 2 gets "KDINTROS.AVI" too.
    const bool isSlow = machine.slowProcessor || machine.slowVideo || machine.is486 || !machine.fastCd;
    show(*record, isSlow ? "KDINTROS.AVI" : "KDINTRO.AVI", false, 0);
    return record->nextModule;
}

extern "C" ModuleId RunChampMovie(RQ_INFO* record)
{
    // Checked before anything else in the record is used, as a different size means that the
    // caller lays out its fields differently.
    if (record->size != RQ_INFO::Size) {
        platform::messageBox({}, "bad rqInfo,", "Champ", platform::BoxIcon::Error);
        return ModuleId::StartDialog;
    }
    // The movie overwrites these entries. They come back when the function returns, which is after
    // the desktop picture has been loaded.
    const SavedPalette palette;
    show(*record, "CHAMPION.AVI", true, ChampionLimitMs);
    theDesktop.LoadDesktopPicture();
    return record->nextModule = ModuleId::LeagueShell;
}

} // namespace launcher
