#pragma once

/// Who is offered each input cycle, and who each tick of the shell's timer. A handler may remove itself.

#include "toolkit/Vm/input/InputEvent.h"

#include <array>
#include <functional>

namespace toolkit {

/// True when it has consumed the cycle.
using InputHandler = std::function<bool(const InputEvent&)>;
/// True to ask for an input cycle.
using TickHandler = std::function<bool(std::uint32_t tick)>;

constexpr int NoSlot = -1;

template <class Handler, int Slots>
class HandlerTable {
public:
    /// Into the first empty slot, which is the result.
    int add(Handler handler)
    {
        for (int slot = 0; slot < Slots; ++slot) {
            if (!handlers_[slot]) {
                handlers_[slot] = std::move(handler);
                return slot;
            }
        }
        return NoSlot;
    }

    bool remove(int slot)
    {
        if (slot < 0 || slot >= Slots)
            return false;
        handlers_[slot] = nullptr;
        return true;
    }

protected:
    /// Through a copy, which outlives the slot's being emptied.
    template <class Argument>
    static bool call(Handler handler, const Argument& argument) // NOLINT(performance-unnecessary-value-param)
    {
        return handler && handler(argument);
    }

    std::array<Handler, Slots> handlers_;
};

class EventHandlerTable : public HandlerTable<InputHandler, 8> {
public:
    /// In the order of the slots, until one consumes it.
    void dispatch(const InputEvent& event) const
    {
        for (const InputHandler& handler : handlers_) {
            if (call(handler, event))
                return;
        }
    }
};

class TickHandlerTable : public HandlerTable<TickHandler, 4> {
public:
    /// Counts a tick and tells every handler.
    bool run()
    {
        ++count_;
        bool wanted = false;
        for (const TickHandler& handler : handlers_)
            wanted |= call(handler, count_);
        return wanted;
    }

    std::uint32_t count() const { return count_; }

private:
    std::uint32_t count_ = 0;
};

} // namespace toolkit
