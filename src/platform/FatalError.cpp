/*
 * Hands the reason to runtime_error, whose what() then returns it.
 */
#include "platform/FatalError.h"

namespace platform {

FatalError::FatalError(const std::string& reason) : runtime_error(reason) {}

FatalError::~FatalError() = default;

} // namespace platform
