#pragma once

/// The files of first and of last names that new players are given.

#include "platform/Bytes.h"

namespace league {

constexpr std::string_view FirstNamesFile = "pgenFrst.dat";
constexpr std::string_view LastNamesFile = "pgenLast.dat";

/// One of the file's names, cut to fit a player's record. Empty when the file is missing or damaged.
std::string DrawName(std::string_view file);

platform::Bytes NameListContents(const std::vector<std::string>& names);

} // namespace league
