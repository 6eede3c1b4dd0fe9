#pragma once

#include "engine/Utility/files/ChunkHead.h"
#include "engine/Utility/streams/FileStream.h"

namespace engine {

/// Appends tagged records to a file. What is written between beginRecord and endRecord is the record's body.
class ChunkWriter : public FileStream {
public:
    /// Creates the file when it is missing, and moves to its end.
    bool open(std::string_view path) override;

    /// A record may hold records, but those may not.
    bool beginRecord(std::string_view tag);

    /// Fails while the body is empty, and the record stays open.
    bool endRecord();

private:
    OpenChunks openRecords_;
};

} // namespace engine
