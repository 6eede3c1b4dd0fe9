#pragma once

/// An update changes several of an association's files, and must change all of them or none. So they are copied
/// first: the superfile to NAME.BAK, and the players, the free-player list, the statistics and the daily files together
/// to NAME.UND. For as long as the second is there, an update is unfinished.

#include <string>

namespace tallyman {

/// None of the association's files may be open during any of these.
class Backup {
public:
    explicit Backup(std::string association) : association_(std::move(association)) {}

    /// Puts back what an unfinished update changed, and leaves NAME.BAK. True also when there is nothing to do.
    [[nodiscard]] bool undoUnfinishedUpdate() const;
    [[nodiscard]] bool make() const;
    /// Makes the update final.
    [[nodiscard]] bool discard() const;

private:
    std::string association_;
};

} // namespace tallyman
