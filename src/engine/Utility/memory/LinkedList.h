#pragma once

/// The shells' list with a current position. Its elements are values; one that owns its data holds smart pointers.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

enum class ListStatus { Ok = 0, NoMemory = 12, Empty = 60, AtEnd = 61 };

template <class T>
class ListIterator;

template <class T>
class LinkedList {
public:
    /// A block size other than 0 is the most that the list will ever hold.
    explicit LinkedList(std::size_t blockSize = 0) : blockSize_(blockSize) {}

    /// Empties the list and gives it a new limit.
    void setBlock(std::size_t blockSize)
    {
        clear();
        blockSize_ = blockSize;
    }

    void clear()
    {
        items_.clear();
        current_ = 0;
    }

    /// Inserts after the current element, which is not always the last, and makes the new one current.
    ListStatus append(T item)
    {
        if (blockSize_ != 0 && items_.size() == blockSize_)
            return ListStatus::NoMemory;
        if (!items_.empty())
            ++current_;
        items_.insert(begin() + static_cast<std::ptrdiff_t>(current_), std::move(item));
        return ListStatus::Ok;
    }

    /// The element after it becomes current, or the one before when it was the last.
    std::optional<T> removeCurrent()
    {
        if (items_.empty())
            return std::nullopt;
        T removed = std::move(items_[current_]);
        items_.erase(begin() + static_cast<std::ptrdiff_t>(current_));
        if (current_ > 0 && current_ == items_.size())
            --current_;
        return removed;
    }

    /// Returns the element that was there.
    std::optional<T> replaceCurrent(T item) { return replaceAt(current_, std::move(item)); }

    /// Null when the list is empty.
    T* current() { return at(current_); }
    ListStatus first() { return rewind(current_); }
    ListStatus next() { return advance(current_); }

    std::size_t count() const { return items_.size(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    friend class ListIterator<T>;

    T* at(std::size_t index) { return index < items_.size() ? &items_[index] : nullptr; }

    std::optional<T> replaceAt(std::size_t index, T item)
    {
        if (index >= items_.size())
            return std::nullopt;
        return std::exchange(items_[index], std::move(item));
    }

    ListStatus rewind(std::size_t& index) const
    {
        index = 0;
        return items_.empty() ? ListStatus::Empty : ListStatus::Ok;
    }

    ListStatus advance(std::size_t& index) const
    {
        if (index + 1 >= items_.size())
            return ListStatus::AtEnd;
        ++index;
        return ListStatus::Ok;
    }

    std::vector<T> items_;
    std::size_t current_ = 0;
    std::size_t blockSize_;
};

/// A second position in a list, which leaves the list's own alone.
template <class T>
class ListIterator {
public:
    explicit ListIterator(LinkedList<T>& list, bool fromCurrent = false)
        : list_(&list), index_(fromCurrent ? list.current_ : 0)
    {
    }

    ListStatus first() { return list_->rewind(index_); }
    ListStatus next() { return list_->advance(index_); }
    T* current() { return list_->at(index_); }
    std::optional<T> replace(T item) { return list_->replaceAt(index_, std::move(item)); }

private:
    LinkedList<T>* list_;
    std::size_t index_;
};

/// A list of players, by whatever handle its user holds them, that remembers whether any has been removed.
template <class Handle>
class OwnedList : public LinkedList<Handle> {
public:
    using LinkedList<Handle>::LinkedList;

    /// Returns the new count.
    std::size_t remove(const Handle& item)
    {
        dirty_ = true;
        for (ListStatus status = this->first(); status == ListStatus::Ok; status = this->next()) {
            if (*this->current() == item) {
                this->removeCurrent();
                break;
            }
        }
        return this->count();
    }

    /// Brings the element with each id in turn to the next place. An id that is not there leaves its place as it is.
    template <class Ids, class IdOf>
    void reorder(const Ids& ids, IdOf idOf)
    {
        auto place = this->begin();
        for (auto id = std::begin(ids); id != std::end(ids) && place != this->end(); ++id, ++place) {
            const auto found = std::find_if(place, this->end(), [&](const Handle& item) { return idOf(item) == *id; });
            if (found != this->end())
                std::iter_swap(place, found);
        }
    }

    ListStatus skip(int steps)
    {
        ListStatus status = ListStatus::Ok;
        for (int step = 0; step < steps; ++step)
            status = this->next();
        return status;
    }

    bool dirty() const { return dirty_; }

private:
    bool dirty_ = false;
};

} // namespace engine
