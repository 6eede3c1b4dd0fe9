#pragma once

/// A disk that goes wrong to order. It stands in for the system calls that change a file, so it catches the
/// database's writes as well as our own.

namespace mishaps {

struct Fault {
    enum class Kind {
        None,
        /// The process dies at that change, and a write gets only half way.
        Kill,
        /// That write fails, and from then on no file can grow.
        DiskFull,
    };
    Kind kind = Kind::None;
    /// Counted from 0: among all changes for a kill, and among the writes for a full disk.
    int moment = 0;
};

struct DiskActivity {
    int changes = 0;
    int writes = 0;
    /// What the change was at which the process was killed, and to which file.
    char killedAt[160] = {};
};

/// For the rest of this process. The counts go on in `activity`.
void watchDisk(Fault fault, DiskActivity& activity);

} // namespace mishaps
