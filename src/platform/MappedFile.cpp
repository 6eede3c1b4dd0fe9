#include "platform/MappedFile.h"

#include "platform/Files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

MappedFile::MappedFile(std::string_view name)
{
    const auto path = files::hostPathForReading(name);
    // As for every file of the game, only a regular one, and without waiting for a pipe.
    const int descriptor = path ? ::open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY) : -1;
    if (descriptor < 0)
        return;
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        const auto size = static_cast<std::size_t>(status.st_size);
        if (void* view = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0); view != MAP_FAILED)
            bytes_ = {static_cast<const std::uint8_t*>(view), size};
    }
    ::close(descriptor);
}

MappedFile::~MappedFile()
{
    if (*this)
        ::munmap(const_cast<std::uint8_t*>(bytes_.data()), bytes_.size());
}

} // namespace platform
