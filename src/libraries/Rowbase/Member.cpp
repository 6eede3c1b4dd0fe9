/*
 * Checks record and key lengths for one member, passes the work to its superfile, and keeps the
 * place of a walk through the keys. The searches all end in `deliver`, which accepts a record,
 * copies it out and makes it current. A walk starts with `firstInSet`, and `nextInSet` then goes
 * on from `position_`, which a successful add or find moves too.
 */
#include "libraries/Rowbase/Member.h"

#include <utility>

namespace rowbase {
namespace {

bool startsWith(ByteView bytes, ByteView prefix)
{
    return platform::textOf(bytes).starts_with(platform::textOf(prefix));
}

} // namespace

Status Member::add(ByteView record)
{
    if (record.size() != info_.recordLength)
        return Status::WrongLayout;
    const Status status = file_->insert(info_, record);
    if (status == Status::Ok)
        makeCurrent(record);
    return status;
}

Status Member::rewrite(ByteView record)
{
    if (record.size() != info_.recordLength)
        return Status::WrongLayout;
    return hasCurrent_ && startsWith(record, position_) ? file_->update(info_, record) : Status::NoCurrentRecord;
}

Status Member::erase()
{
    // The current record is given up even if the delete fails, but `position_` stays, so a walk
    // can go on from the deleted key.
    return std::exchange(hasCurrent_, false) ? file_->erase(info_, position_) : Status::NoCurrentRecord;
}

Status Member::find(ByteView key, std::span<std::uint8_t> record)
{
    if (key.size() < info_.keyLength)
        return Status::WrongLayout;
    key = key.first(info_.keyLength);
    return deliver(file_->find(info_, key, found_), key, record);
}

Status Member::firstInSet(ByteView key, std::span<std::uint8_t> record, std::size_t significantLength)
{
    if (significantLength > std::min(key.size(), info_.keyLength))
        return Status::WrongLayout;
    key = key.first(significantLength);
    set_.emplace(key.begin(), key.end());
    // If nothing is found, a later `nextInSet` searches from the prefix itself.
    position_ = *set_;
    return deliver(file_->firstFrom(info_, *set_, found_), *set_, record);
}

Status Member::nextInSet(std::span<std::uint8_t> record)
{
    if (!set_)
        return Status::NoCurrentRecord;
    const Status search = file_->firstAbove(info_, position_, found_);
    // A record that does not start with the key that it is filed under could make the walk go round for ever.
    if (search == Status::Ok && found_.size() == info_.recordLength &&
        platform::textOf(found_).substr(0, info_.keyLength) <= platform::textOf(position_))
        return Status::Damaged;
    return deliver(search, *set_, record);
}

Status Member::deliver(Status search, ByteView prefix, std::span<std::uint8_t> record)
{
    hasCurrent_ = false;
    if (search != Status::Ok)
        return search;
    if (found_.size() != info_.recordLength)
        return Status::Damaged;
    // The search knows nothing of the set. With the prefix "AB" it may come back with a key "AC1",
    // which means that the set has ended.
    if (!startsWith(found_, prefix))
        return Status::NotFound;
    if (record.size() < found_.size())
        return Status::WrongLayout;
    // Copied only after every check, so a failed call leaves the caller's buffer as it was, even
    // when that also holds the key.
    std::ranges::copy(found_, record.begin());
    makeCurrent(found_);
    return Status::Ok;
}

void Member::makeCurrent(ByteView record)
{
    const ByteView key = record.first(info_.keyLength);
    position_.assign(key.begin(), key.end());
    hasCurrent_ = true;
}

} // namespace rowbase
