#pragma once

/// Where an association keeps its files.

#include <string>
#include <string_view>

namespace league {

constexpr std::string_view DefaultAssociation = "_DEFAULT";
constexpr std::string_view AssociationFolder = "assn";
constexpr std::string_view StatisticsFolder = "stats";

/// An association's name comes from a file, so one that would lead out of the folder gives an empty path, which no
/// file has.
std::string AssociationPath(std::string_view folder, std::string_view association, std::string_view extension);
std::string SuperFilePath(std::string_view association, std::string_view folder = AssociationFolder);
std::string PlayerFilePath(std::string_view association, std::string_view folder = AssociationFolder);
std::string FreePlayerListPath(std::string_view association, std::string_view folder = AssociationFolder);
std::string StatisticsPath(std::string_view association, std::string_view folder = StatisticsFolder);

} // namespace league
