/*
 * Builds the path of each kind of association file from a folder, a base name and an extension,
 * with one function that checks the name for all of them.
 */
#include "league/Records/Paths.h"

#include "platform/Files.h"

namespace league {

std::string AssociationPath(std::string_view folder, std::string_view association, std::string_view extension)
{
    if (!platform::files::isPlainName(association))
        return {};
    std::string path(folder);
    // Folder "assn" and "assn\" both give "assn\_DEFAULT.pyr"; an empty folder gets no separator,
    // which leaves the bare file name.
    if (!path.empty() && !path.ends_with('\\'))
        path += '\\';
    return path.append(association).append(extension);
}

std::string SuperFilePath(std::string_view association, std::string_view folder)
{
    return AssociationPath(folder, association, ".asn");
}

std::string PlayerFilePath(std::string_view association, std::string_view folder)
{
    return AssociationPath(folder, association, ".pyr");
}

std::string FreePlayerListPath(std::string_view association, std::string_view folder)
{
    return AssociationPath(folder, association, ".pyf");
}

std::string StatisticsPath(std::string_view association, std::string_view folder)
{
    return AssociationPath(folder, association, ".dat");
}

} // namespace league
