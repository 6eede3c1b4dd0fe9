#pragma once

/// How long the pitchers stay in: the pitches of each outing, and how often a pitcher is left to bat late in a game
/// that his side may still win.

#include "simgames/season/Books.h"

namespace simgames {

class OutingTotals {
public:
    void addGame(std::span<const std::uint8_t> stream);
    /// In pitches.
    int longestOuting() const;
    std::string report() const;

private:
    struct Outing {
        int pitches = 0;
        int runs = 0;
        bool isStart = false;
    };

    std::vector<Outing> outings_;
    int games_ = 0;
    int completeGames_ = 0;
    int pitchersBattingLateWhenBehind_ = 0;
};

} // namespace simgames
