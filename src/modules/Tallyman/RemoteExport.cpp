/*
 * Packs the game input and output files into one record, in a file named after the date and the
 * remote team, and only when both can be read.
 */
#include "modules/Tallyman/RemoteExport.h"

#include "engine/Utility/streams/ChunkWriter.h"
#include "league/Records/GameFile.h"
#include "league/Records/ShellSettings.h"

#include <fmt/core.h>

namespace tallyman {

using namespace league;

namespace {

constexpr int RemotePlayerMode = 3;

/// "98Apr03.07" for team 7.
std::string exportPath(const Association& association)
{
    // A remote team that the association does not have gives the ending ".00".
    const Team* team = association.teamNumbered(theShellSettings.remoteTeam());
    const engine::Date date = association.currentDate().split();
    const std::string name = fmt::format("{}{:.3}{:02}.{:02}", date.year % 100, engine::MonthName(date.month), date.day,
                                         team ? team->number() : 0);
    const std::string& folder = theShellSettings.remoteText();
    return folder.empty() ? name : folder + '\\' + name;
}

} // namespace

void ExportRemoteGames(const Association& association)
{
    if (theShellSettings.remoteMode() != RemotePlayerMode)
        return;
    platform::ByteWriter body;
    for (const GameFile file : {GameFile::In, GameFile::Out}) {
        const std::optional<Bytes> contents = platform::files::read(GameFileName(file));
        if (!contents)
            return;
        // The length goes before the contents, so that a reader can tell where the first file ends
        // and the second begins.
        body.u32(std::ssize(*contents));
        body.bytes(*contents);
    }

    engine::ChunkWriter writer;
    // Each step runs only if the one before succeeded; a failure ends the export without a word.
    if (writer.open(exportPath(association)) && writer.beginRecord("RM0:") && writer.write(body.data()))
        writer.endRecord();
}

} // namespace tallyman
