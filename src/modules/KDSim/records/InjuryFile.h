#pragma once

/// The layout of "injury.dat", for the game and for the program that makes the file. Everything in it is a signed
/// 16-bit word. The head has the offsets of the 19 tables of kinds and of the three lists of records, then the odds.

#include "modules/KDSim/records/InjuryTable.h"

namespace ballpark::injuryfile {

constexpr int WordSize = 2;

/// Records are numbered from 1.
struct RecordList {
    int headWord;
    int recordSize;
};
constexpr RecordList Types{InjuryKindCount, 96};
constexpr RecordList Durations{InjuryKindCount + 1, 16};
constexpr RecordList Severities{InjuryKindCount + 2, 8};

constexpr int FirstOddsWord = InjuryKindCount + 3;
constexpr std::size_t HeadSize = (FirstOddsWord + InjuryKindCount) * WordSize;

/// Where the cumulative weights of a kind's table end.
constexpr int TotalWeight = 999;

} // namespace ballpark::injuryfile
