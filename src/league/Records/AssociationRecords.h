#pragma once

/// The records of an association's superfile, other than its teams and their rosters. Each starts with its key.

#include "engine/Utility/time/DayNumber.h"
#include "league/Records/Terms.h"

#include <string>

namespace league {

struct SuperFileHeader {
    static constexpr std::size_t Size = 12;
    /// What the header is asked for by, and starts with.
    static constexpr std::uint32_t Request = 0x00010001;
    static constexpr std::uint8_t Scrambled = 1;

    std::uint8_t key1 = 0;
    std::uint8_t key2 = 0;
    std::uint8_t protection = Scrambled;

    void transfer(engine::Transfer& io);
};

/// Member "a".
struct AssociationRecord {
    static constexpr std::size_t Size = 256;
    static constexpr std::uint8_t OnlyKey = 1;
    /// The kind of association that keeps no career statistics.
    static constexpr std::uint8_t SingleSeason = 1;
    static constexpr std::int8_t FirstPostseasonStage = 13;

    std::uint8_t number = OnlyKey;
    std::uint8_t kind = 0;
    std::int8_t seasonStage = 0;
    Spare<2> afterStage{};
    bool injuries = false;
    bool fatigue = false;
    Spare<3> afterFatigue{};
    engine::DayNumber startDate;
    engine::DayNumber currentDate;
    std::string name;
    std::string trophy;
    std::array<std::uint8_t, 3> leagues{}; ///< Their numbers, or 0.
    Spare<169> tail{};

    void transfer(engine::Transfer& io);
};

/// Member "l".
struct LeagueRecord {
    static constexpr std::size_t Size = 46;

    std::uint8_t number = 0;
    Spare<3> afterNumber{};
    std::string name;
    std::string shortName;
    std::array<std::uint8_t, 3> divisions{}; ///< Their numbers, or 0.
    Spare<1> tail{};

    void transfer(engine::Transfer& io);
};

/// Member "d".
struct DivisionRecord {
    static constexpr std::size_t Size = 30;

    std::uint8_t number = 0;
    Spare<2> afterNumber{};
    std::string name;
    std::array<std::uint8_t, 10> teams{}; ///< Their numbers, or 0.

    void transfer(engine::Transfer& io);
};

/// Member "xs".
struct StandingsRecord {
    static constexpr std::size_t Size = 16;

    struct Tally {
        std::uint8_t wins = 0;
        std::uint8_t losses = 0;
    };

    std::uint8_t teamNumber = 0;
    Tally overall;
    Tally atHome;
    Tally vsLeft;
    Tally oneRun;
    Tally extraInnings;
    Tally inDivision;
    std::int8_t streak = 0;        ///< Wins in a row; below zero, losses.
    std::uint16_t lastResults = 0; ///< A bit for each win, the newest lowest.

    void transfer(engine::Transfer& io);
};

/// Member "s": one game. A season lies within a calendar year, so the key needs none.
struct ScheduleRecord {
    static constexpr std::size_t Size = 17;
    static constexpr std::size_t KeySize = 4;
    /// So many bytes of a key select a whole day.
    static constexpr std::size_t DayKeySize = 3;

    enum class Status : std::uint8_t { Played, Scheduled, Postponed };

    struct Side {
        PlayerId decisionPitcher = NoPlayer; ///< The winner or the loser.
        std::uint8_t team = 0;
        std::uint8_t runs = 0;
    };

    std::uint8_t month = 0;
    std::uint8_t day = 0;
    std::uint8_t gameNumber = 0; ///< Within its day; in the postseason, the code of its series.
    Side visitors;
    Side home;
    PlayerId savingPitcher = NoPlayer;
    Status status = Status::Scheduled;
    bool inSeries = false;
    std::uint8_t innings = 0;

    void transfer(engine::Transfer& io);
};

/// Member "tr". The whole record is its key.
struct TransactionRecord {
    static constexpr std::size_t Size = 21;

    struct Party {
        std::array<std::uint16_t, 3> players{};
        std::uint8_t team = 0;
    };

    engine::DayNumber date;
    std::array<Party, 2> parties{};
    std::uint8_t kind = 0;

    /// Sorts each party's players, so that one deal has one key. An empty place stays where it is.
    void normalise();
    void transfer(engine::Transfer& io);
};

/// Member "po".
struct PostseasonRecord {
    static constexpr std::size_t Size = 283;

    struct Series {
        std::uint8_t length = 0;
        std::uint8_t winner = 0;
        std::array<std::uint8_t, 2> teams{};
        std::array<std::uint8_t, 2> wins{};
        /// By game. The top bit marks the second team's runs.
        std::array<std::uint8_t, 7> visitorsRuns{};
        std::array<std::uint8_t, 7> homeRuns{};
    };

    struct Bracket {
        Spare<3> head{};
        std::array<std::uint8_t, 2> finalists{};
        Spare<2> afterFinalists{};
        std::uint8_t winner = 0;
        std::array<Series, 3> series{};
    };

    std::uint8_t number = 1;
    std::uint8_t round = 0;
    Spare<9> afterRound{};
    /// One for each league's two early rounds, and the last for the later ones.
    std::array<Bracket, 4> brackets{};

    void transfer(engine::Transfer& io);
};

} // namespace league
