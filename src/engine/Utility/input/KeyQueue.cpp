/*
 * Keeps two independent records of the keyboard: a table of keys that are down, and a ring of
 * typed keys between readIndex and writeIndex. Disabling stops push and pop, but the table goes on
 * following keyDown and keyUp.
 */
#include "engine/Utility/input/KeyQueue.h"

#include <array>
#include <cstddef>

namespace engine {
namespace {

constexpr std::size_t RingSize = 64;

std::array<bool, 256> keysDown{};
std::array<TypedKey, RingSize> ring{};
std::size_t writeIndex = 0;
std::size_t readIndex = 0;
bool enabled = false;

void step(std::size_t& index)
{
    index = (index + 1) % RingSize;
}

} // namespace

void KeyQueue::init()
{
    clear();
    enabled = true;
}

void KeyQueue::disable()
{
    enabled = false;
}

void KeyQueue::clear()
{
    keysDown = {};
    readIndex = writeIndex = 0;
}

void KeyQueue::keyDown(std::uint8_t scanCode)
{
    keysDown[scanCode] = true;
}

void KeyQueue::keyUp(std::uint8_t scanCode)
{
    keysDown[scanCode] = false;
}

bool KeyQueue::keyState(std::uint8_t scanCode)
{
    return keysDown[scanCode];
}

void KeyQueue::push(std::uint8_t scanCode, std::uint8_t character)
{
    if (!enabled)
        return;
    ring[writeIndex] = {scanCode, character};
    step(writeIndex);
    // Equal indices mean an empty ring, so it holds 63 keys at most. With read at 0 and write at
    // 63, a push wraps write to 0 and moves read to 1.
    if (writeIndex == readIndex)
        step(readIndex);
}

TypedKey KeyQueue::pop()
{
    if (!enabled || !hasEvents())
        return {};
    const TypedKey key = ring[readIndex];
    step(readIndex);
    return key;
}

bool KeyQueue::hasEvents()
{
    return readIndex != writeIndex;
}

} // namespace engine
