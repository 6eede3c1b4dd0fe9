/*
 * Stores input cycles as differences from the cycle before. A record is a byte of change bits and
 * then the new values of the marked fields, so a cycle like the last one takes a single zero byte.
 * Writing and reading both go through visitFields, which keeps their order the same, and both
 * build on last_, so records make sense only when read in sequence from the start.
 */
#include "toolkit/Vm/input/InputJournal.h"

#include <fmt/format.h>

namespace toolkit {
namespace {

constexpr int LastJournal = 99;

/// A record opens with these bits, for the fields that have changed and so follow.
enum Changed : std::uint8_t {
    Character = 0x01,
    Key = 0x02,
    Alt = 0x04,
    Ctrl = 0x08,
    X = 0x10,
    Y = 0x20,
    Button0 = 0x40,
    Button1 = 0x80,
};

/// Shows each field of two events in the file's order.
template <class Visitor>
void visitFields(InputEvent& kept, const InputEvent& other, Visitor visit)
{
    visit(X, kept.at.x, other.at.x);
    visit(Y, kept.at.y, other.at.y);
    visit(Button0, kept.button0, other.button0);
    visit(Button1, kept.button1, other.button1);
    visit(Character, kept.character, other.character);
    visit(Key, kept.scanCode, other.scanCode);
    visit(Alt, kept.alt, other.alt);
    visit(Ctrl, kept.ctrl, other.ctrl);
}

bool isCoordinate(Changed field)
{
    return field == X || field == Y;
}

bool isBreak(const InputEvent& event)
{
    return event.alt && event.scanCode == ScanCode::Escape;
}

std::string freeName()
{
    for (int number = 0;; ++number) {
        std::string name = fmt::format("io{}.DAT", number);
        if (number == LastJournal || !platform::files::exists(name))
            return name;
    }
}

} // namespace

InputJournal::InputJournal() : recording_(freeName(), platform::DiskFile::Mode::Create) {}

InputJournal::InputJournal(std::string_view path) : replayed_(platform::files::read(path).value_or(platform::Bytes{}))
{
}

void InputJournal::replay(InputEvent& event)
{
    // The break is looked for in the live event, before a recorded one can replace it.
    if (isBreak(event))
        replayed_.clear();

    platform::ByteReader in(replayed_);
    in.seek(position_);
    const std::uint8_t changes = in.u8();
    InputEvent next = last_;
    visitFields(next, last_, [&]<class Value>(Changed field, Value& value, Value) {
        if (changes & field)
            value = static_cast<Value>(isCoordinate(field) ? in.i16() : in.u8());
    });
    // A read past the end leaves position_, last_ and the live event as they were, so a record cut
    // short is never applied in part.
    if (in.ok()) {
        position_ = in.position();
        event = last_ = next;
    }
}

void InputJournal::record(const InputEvent& event)
{
    // Closing comes before the write, so the cycle with the break is not itself recorded.
    if (isBreak(event))
        recording_.close();
    if (!recording_)
        return;

    // If only x moves, from 10 to 12, the record is 0x10 followed by 12 as a 16-bit number.
    std::uint8_t changes = 0;
    platform::ByteWriter fields;
    visitFields(last_, event, [&]<class Value>(Changed field, Value& kept, Value value) {
        if (kept == value)
            return;
        kept = value;
        changes |= field;
        if (isCoordinate(field))
            fields.i16(static_cast<int>(value));
        else
            fields.u8(static_cast<int>(value));
    });
    platform::ByteWriter out;
    out.u8(changes);
    out.bytes(fields.data());
    recording_.write(out.data());
}

void InputJournal::close()
{
    recording_.close();
    replayed_.clear();
}

} // namespace toolkit
