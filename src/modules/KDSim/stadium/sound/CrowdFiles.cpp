/*
 * Works out the folders of a sound set, tells whether the set is on the hard disk, and offers to
 * copy it there from the CD. offerToInstall() runs a dialog whose copy button first checks the
 * free space and then copies the files of installList() one by one, asking the player about each
 * failure. Playing from the CD or cancelling copies nothing.
 */
#include "modules/KDSim/stadium/sound/CrowdFiles.h"

#include "engine/Utility/sound/WaveFile.h"
#include "libraries/Prefstore/Prefstore.h"
#include "modules/KDSim/stadium/sound/CrowdMood.h"
#include "platform/Files.h"
#include "platform/dialogs/Dialog.h"
#include "platform/dialogs/MessageBox.h"

#include <fmt/core.h>

namespace ballpark {

using namespace platform;
using namespace platform::layout;

namespace {

constexpr int MegabyteBits = 20;
constexpr std::string_view WarningKey = "SoundQualityWarning";

/// By CrowdQuality.
constexpr struct SoundSet {
    // Ends in a backslash, because file names are joined straight onto it.
    std::string_view folder;
    std::string_view name;
    // Shown in the question and weighed against the free space.
    unsigned megabytes;
} SoundSets[] = {{"CrdSFX\\", "Standard", 8}, {"CrdSFXHi\\", "High", 32}};

enum ControlId { CopyId = 100, FromCdId, NeverAgainId, StatusId };

// Names each file once: nine crowd waves, ten cues and seven pieces of music, 26 in all.
std::vector<std::string_view> installList()
{
    using enum OrganCue;
    std::vector<std::string_view> names;
    for (const RoofedWave& wave :
         {AmbienceWave, EventCrowdWave, OutburstWaves[0], OutburstWaves[1], OutburstWaves[2]}) {
        names.push_back(wave.indoor);
        // BOOING.WAV serves both kinds of park and would otherwise be listed twice.
        if (wave.outdoor != wave.indoor)
            names.push_back(wave.outdoor);
    }
    // Each cue is looked up by its number, so CueWaves must keep the order of OrganCue. A new cue
    // has to be added here too, or its file isn't copied.
    for (const OrganCue cue :
         {Wildness, HeyHo, Calliope, StompClap, Creep, ThreeCharges, Prelude, Charge, Waiting, Taunt})
        names.push_back(CueWaves[static_cast<int>(cue)]);
    names.insert(names.end(), std::begin(MusicWaves), std::end(MusicWaves));
    return names;
}

DialogSpec installDialog(const SoundSet& set)
{
    return {.title = "Install Sound Files",
            .content = column({
                label(fmt::format("Install {} Quality Sounds? ( {}MB )", set.name, set.megabytes)).bold(),
                defaultButton(CopyId, "Copy sound files to your hard drive"),
                button(FromCdId, "Play sounds from the  CD"),
                checkBox(NeverAgainId, "Don't ever display this again"),
                label(StatusId).boxed(),
            })};
}

bool hasRoomFor(const SoundSet& set, Dialog dialog)
{
    // Part of a megabyte is dropped: 33,000,000 free bytes count as 31, too few for the 32 of the
    // High set.
    const std::uint64_t freeMegabytes = files::freeSpace() >> MegabyteBits;
    if (freeMegabytes >= set.megabytes)
        return true;
    messageBox(dialog,
               fmt::format("{}-quality sounds require {}MB of free hard disk space.\nYou have only {}MB free.  Try "
                           "copying them again after\nyou free up some space.",
                           set.name, set.megabytes, freeMegabytes),
               "Out of Hard Disk space!", BoxIcon::Warning);
    return false;
}

// Any answer but Retry gives the file up.
bool wantsToRetry(std::string_view name, Dialog dialog)
{
    const std::string text = fmt::format("Can't find {}, make sure your Pennantry CD\nis in your CD-Rom drive.  Select "
                                         "\"Cancel\" to skip\nthis file.",
                                         name);
    return messageBox(dialog, text, "Insert Pennantry CD!", BoxIcon::Warning, BoxButtons::RetryCancel) == Answer::Retry;
}

void copySet(const CrowdFolders& folders, Dialog dialog)
{
    files::makeFolder(folders.local);
    for (const std::string_view name : installList()) {
        dialog.setText(StatusId, fmt::format(" Copying {}", name));
        // The copying runs inside the dialog's command handler, so the new text is drawn now and
        // doesn't wait for the handler to return.
        dialog.control(StatusId).update();
        // Tries again until the file is copied or the player cancels, which skips this file only
        // and goes on to the next.
        while (!files::copy(folders.cd + std::string(name), folders.local + std::string(name))) {
            if (!wantsToRetry(name, dialog))
                break;
        }
    }
}

} // namespace

// With "C:\\Game\\" as the local root, the High set's local folder is "C:\\Game\\CrdSFXHi\\".
CrowdFolders crowdFolders(const CrowdFolders& roots, CrowdQuality quality)
{
    const std::string folder(SoundSets[static_cast<int>(quality)].folder);
    return {roots.local + folder, roots.cd + folder};
}

bool isInstalled(const CrowdFolders& set)
{
    // One file stands for the whole set: the indoor cheer, CHER1_ID.WAV.
    return engine::WaveFile().open(set.local + std::string(OutburstWaves[0].indoor));
}

void offerToInstall(const CrowdFolders& set, CrowdQuality quality)
{
    if (prefstore::readInteger("Sounds", WarningKey, 0) != 0)
        return;
    const SoundSet& wanted = SoundSets[static_cast<int>(quality)];
    Dialog::run(installDialog(wanted), Window::active(), [&](const Message& message) {
        const Dialog dialog(message.window);
        return message.match([&](const msg::Command& command) {
            if (command.id == CopyId) {
                // Neither button can be pressed again while the copying goes on.
                dialog.setEnabled(CopyId, false);
                dialog.setEnabled(FromCdId, false);
                if (hasRoomFor(wanted, dialog))
                    copySet(set, dialog);
                // Ends the dialog whether or not anything was copied. The check box isn't read on
                // this path, so a player who was short of room can be asked again.
                dialog.end(command.id);
            } else if (command.id == FromCdId || command.id == CancelId) {
                // Kept for later runs by the next commit, as the game keeps its other settings.
                if (dialog.isChecked(NeverAgainId))
                    prefstore::writeInteger("Sounds", WarningKey, 1);
                dialog.end(command.id);
            }
        });
    });
}

} // namespace ballpark
