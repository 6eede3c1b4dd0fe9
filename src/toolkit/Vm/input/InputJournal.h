#pragma once

/// A file of every input cycle of a run, by which the run can be repeated. Alt+Esc ends a recording or a replay.

#include "platform/Files.h"
#include "toolkit/Vm/input/InputEvent.h"

namespace toolkit {

class InputJournal {
public:
    /// Records into the first of "io0.DAT" to "io99.DAT" that does not exist, or else over the last.
    InputJournal();
    /// Replays that file.
    explicit InputJournal(std::string_view path);

    /// Puts the next recorded cycle in the live one's place, while there is one.
    void replay(InputEvent& event);
    void record(const InputEvent& event);
    void close();

private:
    platform::DiskFile recording_;
    platform::Bytes replayed_;
    std::size_t position_ = 0;
    InputEvent last_;
};

} // namespace toolkit
