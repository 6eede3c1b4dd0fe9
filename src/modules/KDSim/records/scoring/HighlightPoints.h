#pragma once

/// What each thing that the scorer records adds to the excitement of a play, by which highlights are chosen.

namespace ballpark::excitement {

constexpr int Putout = 8;
constexpr int OutOnTheBases = 2;
constexpr int CaughtStealing = 3;
constexpr int DoublePlay = 4;
constexpr int TriplePlay = 126;
constexpr int Error = 5;
constexpr int BaseGained = 3;
constexpr int StolenBase = 3;
constexpr int Single = 15;
constexpr int Double = 20;
constexpr int Triple = 25;
constexpr int HomeRun = 50;
constexpr int Run = 25;

} // namespace ballpark::excitement
