#pragma once

/// The sort of the lineup manager's lists, by halving gaps. It asks less of its comparison than the library's does:
/// cells of different types are neither before nor after each other.

#include <utility>
#include <vector>

namespace lineup {

template <class Item, class Before>
void shellSort(std::vector<Item>& items, Before comesBefore)
{
    for (std::size_t gap = items.size() / 2; gap > 0; gap /= 2) {
        bool exchanged = true;
        // Rows that beat each other in a circle would be exchanged for ever.
        for (std::size_t pass = 0; exchanged && pass < items.size(); ++pass) {
            exchanged = false;
            for (std::size_t i = 0; i + gap < items.size(); ++i) {
                if (comesBefore(items[i + gap], items[i])) {
                    std::swap(items[i], items[i + gap]);
                    exchanged = true;
                }
            }
        }
    }
}

} // namespace lineup
