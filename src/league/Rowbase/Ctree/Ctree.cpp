/*
 * Passes each call on to rowbase and turns its Status into one int, negative for failure. Opening
 * or creating a file picks a free file number and returns it, and the later record calls go by
 * that number. A CTree must exist before the static methods are used, since its constructor starts
 * the database and its destructor shuts it down.
 */
#include "league/Rowbase/Ctree/Ctree.h"

#include "engine/Utility/Reporter.h"

#include <utility>

namespace league {
namespace {

using platform::ByteView;
using rowbase::Status;

int resultOf(Status status, int onSuccess = 0)
{
    // A failure is the status negated, which is why a result can be compared with RecordNotFound.
    return status == Status::Ok ? onSuccess : -static_cast<int>(status);
}

int attach(Status (*open)(const TableDescriptor&), TableDescriptor& descriptor, std::string_view superFile,
           std::string_view member)
{
    // The open function takes the descriptor as const, so name and number must be in place before
    // the call.
    descriptor.name = std::string(superFile).append("!").append(member);
    descriptor.fileNumber = rowbase::freeFileNumbers();
    const int result = resultOf(open(descriptor), descriptor.fileNumber);
    // A failed open must not leave a number in the descriptor that a later call could take for an
    // open member.
    if (result < 0)
        descriptor.fileNumber = TableDescriptor::Closed;
    return result;
}

} // namespace

CTree::CTree()
{
    if (rowbase::initialise() != Status::Ok)
        engine::FatalError("The database library failed to initialize.");
}

CTree::~CTree()
{
    rowbase::shutDown();
}

int CTree::OpenSuperFile(std::string_view path)
{
    const int number = rowbase::freeFileNumbers();
    return resultOf(rowbase::openSuperFile(number, path), number);
}

int CTree::createSuperFile(std::string_view path)
{
    const int number = rowbase::freeFileNumbers();
    return resultOf(rowbase::createSuperFile(number, path), number);
}

int CTree::closeFile(int number)
{
    return resultOf(rowbase::close(number));
}

int CTree::createMember(TableDescriptor& descriptor, std::string_view superFile, std::string_view member)
{
    return attach(rowbase::createMember, descriptor, superFile, member);
}

int CTree::openMember(TableDescriptor& descriptor, std::string_view superFile, std::string_view member)
{
    return attach(rowbase::openMember, descriptor, superFile, member);
}

int CTree::closeMember(TableDescriptor& descriptor)
{
    // The descriptor counts as closed before the close is tried, so after a failure it no longer
    // holds the number for a second attempt.
    return closeFile(std::exchange(descriptor.fileNumber, TableDescriptor::Closed));
}

int CTree::addRecord(int number, ByteView record)
{
    return resultOf(rowbase::addRecord(number, record));
}

int CTree::rewriteRecord(int number, ByteView record)
{
    return resultOf(rowbase::rewriteRecord(number, record));
}

int CTree::deleteRecord(int number)
{
    return resultOf(rowbase::deleteRecord(number));
}

int CTree::findRecord(int index, ByteView key, rowbase::Buffer record)
{
    return resultOf(rowbase::findRecord(index, key, record));
}

// Only the first significantLength bytes of the key count: with StatKey::PeriodSize, 4 of 6, the
// set is a whole period whatever the id.
int CTree::firstInSet(int index, ByteView key, rowbase::Buffer record, std::size_t significantLength)
{
    return resultOf(rowbase::firstInSet(index, key, record, significantLength));
}

// Takes no key, so firstInSet() has to come before it and choose the set.
int CTree::nextInSet(int index, rowbase::Buffer record)
{
    return resultOf(rowbase::nextInSet(index, record));
}

int CTree::ordinal22(int number, rowbase::Buffer request)
{
    return resultOf(rowbase::readHeader(number, request));
}

int CTree::writeHeader(int number, ByteView header)
{
    return resultOf(rowbase::writeHeader(number, header));
}

} // namespace league
