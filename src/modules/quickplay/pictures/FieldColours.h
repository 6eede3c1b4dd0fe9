#pragma once

/// The picture of the preview's players has colour numbers of its own. This is what each stands for in the game's
/// palette; the content builder reads it the other way round.

#include <array>
#include <cstdint>
#include <initializer_list>

namespace clubhouse {

/// Where that picture's top left corner lies in the preview.
constexpr int FieldPictureLeft = 101;
constexpr int FieldPictureTop = 96;

/// 0, which is transparent, for a number that means nothing.
constexpr std::array<std::uint8_t, 256> FieldColours = [] {
    std::array<std::uint8_t, 256> table{};
    const auto run = [&](std::size_t first, std::initializer_list<std::uint8_t> entries) {
        for (const std::uint8_t entry : entries)
            table[first++] = entry;
    };
    run(2, {47, 46, 45});               // bat
    run(18, {38, 36, 34});              // skin
    run(21, {133, 131, 128});           // the visitors' sleeves,
    run(24, {119, 117, 115, 113, 112}); // jersey
    run(29, {142, 140, 138});           // and cap
    run(32, {31, 27, 24, 20, 17});      // greys
    run(37, {137, 135, 134});           // the visitors' trim,
    run(40, {127, 125, 123, 121, 120}); // trousers
    run(47, {138});                     // and the shine of a helmet
    run(50, {47, 46, 45});              // glove
    run(53, {101, 99, 97});             // the home team's sleeves,
    run(56, {87, 85, 83, 81, 80});      // jersey
    run(61, {110, 108, 106});           // and cap
    run(64, {61, 62, 63, 64, 66});      // the umpire
    run(69, {105, 103, 102});           // the home team's trim,
    run(72, {95, 93, 91, 89, 88});      // trousers
    run(77, {110, 108, 106});           // and catcher's gear
    return table;
}();

} // namespace clubhouse
