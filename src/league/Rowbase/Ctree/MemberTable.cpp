/*
 * Keeps one record's bytes in a buffer that serves as search key, as landing place for what is
 * read and as source for what is written. A caller puts a key in with copyIn, calls find or
 * firstInSet, and takes the result from the buffer; nextInSet carries on from a preceding
 * firstInSet. Reads, writes and close return Failure on a closed member without reaching CTree.
 */
#include "league/Rowbase/Ctree/MemberTable.h"

namespace league {
namespace {

// The shorter side sets the length: a 4-byte key copied into a 20-byte buffer leaves bytes 4 to 19
// as they were.
void copyWhatFits(platform::ByteView from, std::span<std::uint8_t> to)
{
    std::copy_n(from.begin(), std::min(from.size(), to.size()), to.begin());
}

} // namespace

MemberTable::MemberTable(const MemberLayout& layout)
    : name_(layout.name), descriptor_{layout.recordLength, layout.keyLength}, buffer_(layout.recordLength)
{
}

MemberTable::~MemberTable()
{
    close();
}

int MemberTable::createMember(std::string_view superFile)
{
    return isOpen() ? descriptor_.fileNumber : CTree::createMember(descriptor_, superFile, name_);
}

int MemberTable::openMember(std::string_view superFile)
{
    return isOpen() ? descriptor_.fileNumber : CTree::openMember(descriptor_, superFile, name_);
}

int MemberTable::close()
{
    return isOpen() ? CTree::closeMember(descriptor_) : Failure;
}

void MemberTable::copyIn(platform::ByteView bytes)
{
    copyWhatFits(bytes, buffer_);
}

void MemberTable::copyOut(std::span<std::uint8_t> record) const
{
    copyWhatFits(buffer_, record);
}

int MemberTable::find()
{
    return isOpen() ? CTree::findRecord(index(), buffer_, buffer_) : Failure;
}

int MemberTable::firstInSet(std::size_t significantLength)
{
    return isOpen() ? CTree::firstInSet(index(), buffer_, buffer_, significantLength) : Failure;
}

int MemberTable::nextInSet()
{
    return isOpen() ? CTree::nextInSet(index(), buffer_) : Failure;
}

std::vector<platform::Bytes> MemberTable::readAll(std::size_t significantLength)
{
    std::vector<platform::Bytes> records;
    // Each pass has to store a copy, because nextInSet reads over the same buffer.
    for (int result = firstInSet(significantLength); result == 0; result = nextInSet())
        records.push_back(buffer_);
    return records;
}

int MemberTable::write()
{
    if (!isOpen())
        return Failure;
    // The search reads into a scratch record, since reading into buffer_ would replace the new
    // contents before they could be written.
    platform::Bytes stored(buffer_.size());
    const int search = CTree::findRecord(index(), buffer_, stored);
    if (search == RecordNotFound)
        return CTree::addRecord(descriptor_.fileNumber, buffer_);
    return search == 0 ? CTree::rewriteRecord(descriptor_.fileNumber, buffer_) : search;
}

int MemberTable::erase()
{
    return isOpen() ? CTree::deleteRecord(descriptor_.fileNumber) : Failure;
}

} // namespace league
