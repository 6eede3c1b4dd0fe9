/*
 * Holds one list for the whole process; setting it changes what references returned earlier show.
 */
#include "platform/Arguments.h"

namespace platform {
namespace {

std::vector<std::string> given;

} // namespace

const std::vector<std::string>& processArguments()
{
    return given;
}

void setProcessArguments(std::vector<std::string> arguments)
{
    given = std::move(arguments);
}

} // namespace platform
