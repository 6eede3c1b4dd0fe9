/*
 * Derives the places of the game's files from the current folder and from the source folder that
 * HALVOR.INF may name, and looks after the music switch. The constructor gives the file layer both
 * of its roots, so this model has to exist before others open files by relative name. The path
 * methods then choose between the two folders file by file, and composeCurrentGame() hands over to
 * the model of the selected kind of game.
 */
#include "modules/quickplay/models/PathsMod.h"

#include "engine/Utility/files/DosFile.h"
#include "engine/Utility/files/Folders.h"
#include "modules/quickplay/game/PracticeMod.h"
#include "modules/quickplay/game/TwoTeamMod.h"
#include "platform/Ini.h"

namespace clubhouse {
namespace {

std::optional<std::string> findSourceFolder(const std::string& programFolder)
{
    // File names are appended directly, here and below, so the program folder must end in a
    // separator.
    const auto folder = platform::Ini::of(programFolder + "HALVOR.INF").find("Misc", "SourceDir");
    return folder ? std::optional(engine::EnsureTrailingBackslash(std::string(*folder))) : std::nullopt;
}

std::string parentOf(const std::string& folder)
{
    // The search starts before the closing separator, so "C:\Games\Ball\" gives "C:\Games\". If
    // there is no other separator, npos + 1 wraps to 0 and the result is empty.
    return folder.substr(0, folder.find_last_of("\\/", folder.size() - 2) + 1);
}

} // namespace

PathsMod::PathsMod(ModLibr& mods)
    : mods_(mods), programFolder_(platform::files::currentFolder()), sourceFolder_(findSourceFolder(programFolder_))
{
    engine::DosFile::setLocalRoot(programFolder_);
    engine::DosFile::setCdRoot(sourceFolder_.value_or(programFolder_) + "dirozozo\\");
    readMusicSwitch();
}

PathsMod::~PathsMod()
{
    // toggleMusic() changes only the member, and the settings learn of it here.
    shellSettings_.setMusic(isMusicOn_);
}

void PathsMod::readMusicSwitch()
{
    league::SettingsRecord& record = shellSettings_.get();
    // Version 0 means that no record was read. The defaults are then saved at once, and the music
    // switch keeps its initial value, on.
    if (const bool wasRead = record.version != 0; wasRead) {
        isMusicOn_ = record.music;
        return;
    }
    record = league::SettingsRecord::defaults();
    shellSettings_.save();
}

// Without a source folder the game runs straight from its disc, where things lie beside the program's folder.

std::string PathsMod::webPage() const
{
    return sourceFolder_.value_or(parentOf(programFolder_)) + "web\\pntry98.htm";
}

std::string PathsMod::hintsProgram() const
{
    return (sourceFolder_ ? *sourceFolder_ + "Zizodevu\\" : programFolder_) + "Preview\\Preview.exe";
}

std::string PathsMod::helpFile() const
{
    return (sourceFolder_ ? programFolder_ : parentOf(programFolder_)) + "KD98.hlp";
}

std::string PathsMod::musicFolder() const
{
    return (sourceFolder_ ? *sourceFolder_ + "dirozozo\\" : programFolder_) + "music\\";
}

bool PathsMod::composeCurrentGame()
{
    // get() makes the model if no screen has asked for it yet.
    switch (gameKind_) {
    case GameKind::Arcade: return mods_.get<ArcadeMod>().compose();
    case GameKind::Exhibition: return mods_.get<ExhibitionMod>().compose();
    case GameKind::Practice: return mods_.get<PracticeMod>().compose();
    }
    return false;
}

} // namespace clubhouse
