#pragma once

#include <cstdint>

namespace rowbase {

enum class Status : std::int16_t {
    Ok = 0,
    DuplicateKey = 2,
    CannotOpen = 12,    ///< There is no such file or member.
    Damaged = 14,       ///< The file is cut short, or was never a superfile.
    CannotCreate = 17,  ///< There is such a file or member already, or no folder for it.
    BadFileNumber = 22, ///< It is not open, is taken, or is of the wrong kind for the call.
    WrongLayout = 23,   ///< A record, a key or a member has another length than was said.
    CannotWrite = 37,
    NoCurrentRecord = 100,
    NotFound = 101,
    NotInitialised = 514,
};

} // namespace rowbase
