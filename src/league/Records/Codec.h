#pragma once

/// Between a record and its bytes. A record has a constant `Size`, and names its fields once in `transfer`.

#include "engine/Utility/memory/MemBuf.h"
#include "engine/Utility/time/DayNumber.h"
#include "platform/Bytes.h"

#include <optional>

namespace league {

using platform::Bytes;
using platform::ByteView;

template <class Record>
Bytes encode(const Record& record)
{
    Bytes bytes(Record::Size);
    engine::MemBuf buffer;
    buffer.attach(bytes);
    buffer.put(record);
    return bytes;
}

/// None when there are too few bytes, or a field holds what the record does not allow.
template <class Record>
std::optional<Record> decode(ByteView bytes)
{
    Bytes copy(bytes.begin(), bytes.end());
    engine::MemBuf buffer;
    buffer.attach(copy);
    Record record;
    return buffer.get(record) ? std::optional(std::move(record)) : std::nullopt;
}

inline void transferDate(engine::Transfer& io, engine::DayNumber& date)
{
    std::uint32_t days = date.value();
    if (io(days).loading())
        date.set(days);
}

/// For a code that indexes a table, but is not worth refusing its record for: one above `last` loads as `fallback`.
template <class Code>
void transferCode(engine::Transfer& io, Code& code, std::type_identity_t<Code> last,
                  std::type_identity_t<Code> fallback)
{
    if (io(code).loading() && code > last)
        code = fallback;
}

} // namespace league
