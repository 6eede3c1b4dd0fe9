#pragma once

/// Makes a new player: who he is, the most that he could become, and how far his years have brought him.

#include "league/TRV_Sys/League/generator/PgdBlock.h"

#include <memory>

namespace league {

class PlayerGenerator {
public:
    bool load();
    void free() { tables_.reset(); }

    /// How many have been generated at each position so far.
    PerPosition<std::int32_t> positionCounts() const;

    /// Fills all of the record but its id, and returns his freshness. Without a position, one is drawn.
    /// None, with the record left alone, unless the tables are loaded.
    std::optional<int> generate(PlayerRecordData& player, std::optional<FieldPosition> position, PlayerKind kind,
                                engine::DayNumber date);

private:
    std::optional<PgdBlock> tables_;
};

constexpr int StandardGenerator = 1;

/// None for any other kind.
std::unique_ptr<PlayerGenerator> PlayerGeneratorFactory(int kind);

} // namespace league
