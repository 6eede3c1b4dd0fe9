#pragma once

/// A table of typed cells that sorts on several keys: what a statistics list shows.

#include "toolkit/Dugout/Stuff/FormatValue.h"

#include <array>
#include <span>
#include <vector>

namespace lineup {

using toolkit::ValueType;

struct StatCell {
    static constexpr std::int32_t Missing = -1;

    ValueType type = ValueType::Empty;
    std::int32_t value = Missing;
    std::string text{};

    /// As a list shows it.
    std::string shown() const;
};

/// Rows and columns count from 0. A cell that does not exist is empty, and cannot be set.
class StatGrid {
public:
    static constexpr int Capacity = 2048;
    static constexpr int Columns = 16;
    static constexpr int NoRow = -1;

    int addRow();
    int rowCount() const { return static_cast<int>(rows_.size()); }
    void clear() { rows_.clear(); }

    /// A text is cut to 31 characters.
    void set(int row, int column, StatCell cell);
    StatCell get(int row, int column) const { return has(row, column) ? rows_[row][column] : StatCell{}; }

    /// A key is a column counted from 1, and puts large numbers and early letters first; negative, the reverse.
    /// The keys end at a 0 or a 16.
    void sort(std::span<const int> keys);

private:
    using Row = std::array<StatCell, Columns>;

    bool has(int row, int column) const { return row >= 0 && row < rowCount() && column >= 0 && column < Columns; }
    static bool comesBefore(const Row& a, const Row& b, std::span<const int> keys);

    std::vector<Row> rows_;
};

} // namespace lineup
