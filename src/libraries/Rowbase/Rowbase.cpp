/*
 * Maps file numbers to open superfiles and members, and turns calls by number into calls on those
 * objects. Opening a member splits its name, shares or opens the superfile, and then adds or finds
 * the member there. Record changes go by a member's own number and searches by the number above
 * it, while only the first of the two is a key in `openFiles`. The state is global and unlocked,
 * so callers on several threads must take turns.
 */
#include "libraries/Rowbase/Rowbase.h"

#include "libraries/Rowbase/Member.h"
#include "platform/Files.h"

#include <map>
#include <memory>

namespace rowbase {
namespace {

constexpr int FirstFileNumber = 2;
constexpr int NumbersPerFile = 2;
constexpr std::size_t HeaderKeySize = 4;

/// A superfile, or a member of it.
struct OpenFile {
    // Keeps alive the object that `member` refers to by plain pointer. The connection closes when
    // the last entry that shares it goes.
    std::shared_ptr<SuperFile> superFile;
    std::optional<Member> member;
};

int users = 0;
std::map<int, OpenFile> openFiles;

Status checkFree(int number)
{
    if (users == 0)
        return Status::NotInitialised;
    return number < FirstFileNumber || openFiles.contains(number) ? Status::BadFileNumber : Status::Ok;
}

/// All who open one file share a connection, or they would lock each other out.
Status share(std::string_view path, std::shared_ptr<SuperFile>& superFile)
{
    // Host paths are compared, so two spellings of one file share a connection. A path without a
    // host file matches none and is left for `open` to refuse.
    const std::optional<std::string> hostPath = platform::files::hostPathForReading(path);
    for (const auto& [number, file] : openFiles) {
        if (file.superFile->hostPath() == hostPath) {
            superFile = file.superFile;
            return Status::Ok;
        }
    }
    superFile = std::make_shared<SuperFile>();
    return superFile->open(path);
}

/// `locate` adds or finds the member, and fills in what the superfile knows of it.
Status attachMember(const TableDescriptor& descriptor, Status (SuperFile::*locate)(std::string_view, MemberInfo&))
{
    const std::string_view name = descriptor.name;
    // The last mark separates, so the path may contain one itself: "a!b!TEAM" is member "TEAM" of
    // the superfile "a!b".
    const std::size_t separator = name.rfind('!');
    if (separator == std::string_view::npos)
        return Status::CannotOpen;
    if (descriptor.keyLength == 0 || descriptor.keyLength > descriptor.recordLength)
        return Status::WrongLayout;

    std::shared_ptr<SuperFile> superFile;
    // Adding a member reads these lengths, and finding one overwrites them with the stored
    // lengths, which is what gives the later comparison its meaning.
    MemberInfo info{.recordLength = descriptor.recordLength, .keyLength = descriptor.keyLength};
    Status status = checkFree(descriptor.fileNumber);
    if (status == Status::Ok)
        status = share(name.substr(0, separator), superFile);
    if (status == Status::Ok)
        status = (*superFile.*locate)(name.substr(separator + 1), info);
    if (status != Status::Ok)
        return status;
    if (info.recordLength != descriptor.recordLength || info.keyLength != descriptor.keyLength)
        return Status::WrongLayout;

    openFiles[descriptor.fileNumber] = {superFile, Member(*superFile, info)};
    return Status::Ok;
}

Member* memberAt(int number)
{
    // A number that stands for a superfile alone gives null here, so record calls on it end in
    // BadFileNumber.
    const auto file = openFiles.find(number);
    return file != openFiles.end() && file->second.member ? &*file->second.member : nullptr;
}

Member* memberOfIndex(int index)
{
    // Index 5 belongs to the member at 4. Passing the 4 itself would look for an entry at 3.
    return memberAt(index - 1);
}

SuperFile* superFileAt(int number)
{
    const auto file = openFiles.find(number);
    return file != openFiles.end() ? file->second.superFile.get() : nullptr;
}

} // namespace

Status initialise()
{
    // Only the first user starts the library, and a failed start is not counted, so it needs no
    // shutDown.
    const Status status = users == 0 ? SuperFile::startLibrary() : Status::Ok;
    if (status == Status::Ok)
        ++users;
    return status;
}

void shutDown()
{
    // A call too many does nothing, and the count never falls below 0.
    if (users == 0 || --users > 0)
        return;
    // `close` removes the entry even when its commit fails, so the loop ends. Those failures are
    // not reported.
    while (!openFiles.empty())
        close(openFiles.begin()->first);
}

int freeFileNumbers()
{
    // With 2 and 4 taken, the result is 6. Nothing is reserved: a second call before the number is
    // used gives the same one.
    int number = FirstFileNumber;
    while (openFiles.contains(number))
        number += NumbersPerFile;
    return number;
}

Status createSuperFile(int number, std::string_view path)
{
    Status status = checkFree(number);
    // The temporary object closes its connection at the end of this statement, before the new file
    // is opened for sharing.
    if (status == Status::Ok)
        status = SuperFile().create(path);
    return status == Status::Ok ? openSuperFile(number, path) : status;
}

Status openSuperFile(int number, std::string_view path)
{
    std::shared_ptr<SuperFile> superFile;
    Status status = checkFree(number);
    if (status == Status::Ok)
        status = share(path, superFile);
    if (status == Status::Ok)
        openFiles[number] = {superFile};
    return status;
}

Status createMember(const TableDescriptor& descriptor)
{
    const Status status = attachMember(descriptor, &SuperFile::addMember);
    return status == Status::DuplicateKey ? Status::CannotCreate : status;
}

Status openMember(const TableDescriptor& descriptor)
{
    const Status status = attachMember(descriptor, &SuperFile::findMember);
    return status == Status::NotFound ? Status::CannotOpen : status;
}

Status close(int number)
{
    // The extracted entry keeps the superfile alive through the commit. That commit covers
    // everything written over the shared connection, including the changes of other members that
    // stay open.
    const auto file = openFiles.extract(number);
    return file ? file.mapped().superFile->commit() : Status::BadFileNumber;
}

Status readHeader(int number, Buffer header)
{
    // A member's number works as well, and reaches the headers of the superfile that it lies in.
    SuperFile* file = superFileAt(number);
    if (!file)
        return Status::BadFileNumber;
    if (header.size() < HeaderKeySize)
        return Status::WrongLayout;
    // Read into a buffer of its own, so that the caller's header, key included, is untouched
    // unless the length fits.
    Bytes found;
    if (const Status status = file->readHeader(header.first(HeaderKeySize), found); status != Status::Ok)
        return status;
    if (found.size() != header.size())
        return Status::WrongLayout;
    std::ranges::copy(found, header.begin());
    return Status::Ok;
}

Status writeHeader(int number, ByteView header)
{
    SuperFile* file = superFileAt(number);
    if (!file)
        return Status::BadFileNumber;
    // The key is stored twice, by itself and as the start of the header, so a later read gives
    // back the whole header.
    return header.size() < HeaderKeySize ? Status::WrongLayout : file->writeHeader(header.first(HeaderKeySize), header);
}

Status addRecord(int number, ByteView record)
{
    Member* member = memberAt(number);
    return member ? member->add(record) : Status::BadFileNumber;
}

Status rewriteRecord(int number, ByteView record)
{
    Member* member = memberAt(number);
    return member ? member->rewrite(record) : Status::BadFileNumber;
}

Status deleteRecord(int number)
{
    Member* member = memberAt(number);
    return member ? member->erase() : Status::BadFileNumber;
}

Status findRecord(int index, ByteView key, Buffer record)
{
    Member* member = memberOfIndex(index);
    return member ? member->find(key, record) : Status::BadFileNumber;
}

Status firstInSet(int index, ByteView key, Buffer record, std::size_t significantLength)
{
    Member* member = memberOfIndex(index);
    return member ? member->firstInSet(key, record, significantLength) : Status::BadFileNumber;
}

Status nextInSet(int index, Buffer record)
{
    Member* member = memberOfIndex(index);
    return member ? member->nextInSet(record) : Status::BadFileNumber;
}

} // namespace rowbase
