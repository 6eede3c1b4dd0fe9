/*
 * Keeps rows of typed cells and sorts them by a list of signed column keys. set() and get() check
 * their position, so the NoRow that a full grid returns can be passed on without effect.
 */
#include "modules/lineup/Req/StatGrid.h"

#include "modules/lineup/Req/ShellSort.h"

#include <cstdlib>

namespace lineup {

std::string StatCell::shown() const
{
    toolkit::FormatCell cell;
    // Relies on the order of ValueType: types before Number are shown from the text, the others
    // from the value.
    if (type < ValueType::Number)
        FormatValue(cell, type, text);
    else
        FormatValue(cell, type, value);
    return cell.text;
}

int StatGrid::addRow()
{
    if (rowCount() == Capacity)
        return NoRow;
    rows_.emplace_back();
    return rowCount() - 1;
}

void StatGrid::set(int row, int column, StatCell cell)
{
    constexpr std::size_t LongestText = 31;
    cell.text = cell.text.substr(0, LongestText);
    if (has(row, column))
        rows_[row][column] = std::move(cell);
}

bool StatGrid::comesBefore(const Row& a, const Row& b, std::span<const int> keys)
{
    for (const int key : keys) {
        if (key == 0 || key >= Columns || key < -Columns)
            break;
        const StatCell& ours = a[std::abs(key) - 1];
        const StatCell& theirs = b[std::abs(key) - 1];
        // Unlike types leave the decision to the next key.
        if (ours.type != theirs.type)
            continue;
        if (ours.text != theirs.text)
            return (ours.text < theirs.text) == (key > 0);
        if (ours.value == theirs.value)
            continue;
        // Tested before the key's sign is used, so missing values go last in both directions.
        if (ours.value == StatCell::Missing || theirs.value == StatCell::Missing)
            return theirs.value == StatCell::Missing;
        return (ours.value > theirs.value) == (key > 0);
    }
    return false;
}

void StatGrid::sort(std::span<const int> keys)
{
    shellSort(rows_, [keys](const Row& a, const Row& b) { return comesBefore(a, b, keys); });
}

} // namespace lineup
