#pragma once

/// A league game's daily statistics and its highlights are named for its association, with an extension that gives the
/// month, the day and the game's number.

#include "engine/Utility/time/DayNumber.h"

#include <optional>
#include <string>
#include <vector>

namespace tallyman {

/// A season lies within a calendar year.
struct DayOfSeason {
    int month = 0;
    int day = 0;

    static DayOfSeason of(engine::DayNumber date);
    auto operator<=>(const DayOfSeason&) const = default;
};

/// From the name's last point on, in either case. None unless that is a game's extension.
std::optional<DayOfSeason> DayInFileName(std::string_view name);

struct DatedFile {
    std::string path;
    DayOfSeason day;
};

/// In the order in which their games were played.
std::vector<DatedFile> FindDatedFiles(std::string_view folder, std::string_view association);

std::string DailyFilePath(std::string_view association, engine::DayNumber date, int gameNumber);
constexpr std::string_view ExhibitionDailyFile = "stats\\exb.dat";

} // namespace tallyman
