/*
 * Turns a game's date and number into the path of its daily file, and reads the month and day back
 * out of such names when a folder is searched. The search lists whatever fits the association and
 * a three-character extension, then keeps the entries that the parser accepts.
 */
#include "modules/Tallyman/DatedFiles.h"

#include "league/Records/GameFile.h"
#include "league/Records/Paths.h"
#include "platform/Files.h"
#include "platform/Text.h"

namespace tallyman {

DayOfSeason DayOfSeason::of(engine::DayNumber date)
{
    const engine::Date parts = date.split();
    return {parts.month, parts.day};
}

std::optional<DayOfSeason> DayInFileName(std::string_view name)
{
    constexpr std::string_view Months = "EFGHIJKLMNOP";
    constexpr std::string_view Games = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr std::string_view Days = Games.substr(0, 31);
    constexpr std::size_t ExtensionSize = 3;

    const std::size_t point = name.rfind('.');
    // Exactly three characters must follow the point, as each of the three is indexed below.
    if (point == std::string_view::npos || name.size() - point - 1 != ExtensionSize)
        return std::nullopt;
    const std::string extension = platform::upperCase(name.substr(point + 1));
    // A character that is not in the list gives npos, and adding 1 wraps that to 0, so 0 marks a
    // bad character and good ones count from 1. In "F2A", F is month 2, 2 is day 3 and A is game
    // 11.
    const auto numberIn = [](std::string_view all, char one) { return static_cast<int>(all.find(one) + 1); };
    const DayOfSeason day{numberIn(Months, extension[0]), numberIn(Days, extension[1])};
    return day.month != 0 && day.day != 0 && numberIn(Games, extension[2]) != 0 ? std::optional(day) : std::nullopt;
}

std::vector<DatedFile> FindDatedFiles(std::string_view folder, std::string_view association)
{
    std::vector<DatedFile> files;
    for (const platform::FileEntry& entry : platform::files::list(league::AssociationPath(folder, association, ".???")))
        if (const std::optional<DayOfSeason> day = DayInFileName(entry.name); day && !entry.isFolder)
            files.push_back({league::AssociationPath(folder, entry.name, {}), *day});
    return files;
}

std::string DailyFilePath(std::string_view association, engine::DayNumber date, int gameNumber)
{
    const DayOfSeason day = DayOfSeason::of(date);
    const std::string extension = league::LeagueGameName({}, day.month, day.day, gameNumber);
    return league::AssociationPath(league::StatisticsFolder, association, extension);
}

} // namespace tallyman
