#include "league/Records/Paths.h"

#include "platform/Files.h"

namespace league {
namespace {

std::string pathOf(std::string_view folder, std::string_view association, std::string_view extension)
{
    if (!platform::files::isPlainName(association))
        return {};
    std::string path(folder);
    if (!path.empty() && !path.ends_with('\\'))
        path += '\\';
    return path.append(association).append(extension);
}

} // namespace

std::string SuperFilePath(std::string_view association, std::string_view folder)
{
    return pathOf(folder, association, ".asn");
}

std::string PlayerFilePath(std::string_view association, std::string_view folder)
{
    return pathOf(folder, association, ".pyr");
}

std::string StatisticsPath(std::string_view association, std::string_view folder)
{
    return pathOf(folder, association, ".dat");
}

} // namespace league
