#pragma once

/// The files in which games travel between the modules. A game is a "GDI:" record, which starts with the key of its
/// scrambler, and after it a "DIF:" and an "ADI:" record when it has them.

#include "league/Records/GameRecordData.h"
#include "platform/Bytes.h"

#include <optional>

namespace league {

enum class GameFile { In, Out, Temporary };

/// Empty for any other value.
std::string_view GameFileName(GameFile file);
bool CopyGameFile(GameFile to, GameFile from);
bool DeleteGameFile(GameFile file);

struct StoredGame : GameRecordData {
    bool hasDifficulty = false;
    bool hasDate = false;
};

/// The games of a file, in order, up to the first record that is cut short. None if the file is missing, or if it holds
/// a record that cannot be a game's: another tag, or a body of another length than its tag's.
std::vector<StoredGame> ReadGames(std::string_view path);

/// The records of one game, scrambled with that key.
platform::Bytes EncodeGame(const GameRecordData& game, std::uint8_t key1, std::uint8_t key2);

/// False when the file ends in a record that is cut short, which ReadGames passes over, or when ReadGames refuses it.
bool IsWholeGameFile(std::string_view path);

/// Changes the type of a file's game, counted from 1, and nothing else.
bool ChangeGameType(std::string_view path, int number, GameType type);

/// The event streams of a results file's "GDO:" records, in order, up to the first that is cut short: that is no
/// game's result.
std::vector<platform::ByteView> SplitResults(platform::ByteView file);

/// Whether the events are those of a game from its start to its end, and nothing but them.
bool IsWholeResult(platform::ByteView events);

/// Whether a file holds nothing but "GDO:" records, each a whole result. False for one that is missing, empty, cut
/// short or of nonsense, and for a folder, a pipe or a device in its place.
bool IsWholeResultsFile(std::string_view path);

/// "exhibitn.x69" is the name of every game outside league play.
constexpr std::string_view ExhibitionName = "exhibitn.x69";

/// The association's name, with an extension of three characters that sort by month, day and game.
std::string LeagueGameName(std::string_view association, int month, int day, int gameNumber);

} // namespace league
