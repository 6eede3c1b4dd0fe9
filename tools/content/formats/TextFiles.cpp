/*
 * Packs lists of texts behind tables of offsets. Both writers collect the texts in an area of
 * their own while the offsets are written, then append that area to the table.
 */
#include "content/formats/TextFiles.h"

#include "engine/Utility/files/StrPool.h"

namespace content {

Bytes stringPool(const std::vector<std::string>& texts)
{
    ByteWriter out;
    ByteWriter textArea;
    out.u16(engine::StrPool::Version);
    out.u16(std::ssize(texts));
    for (const std::string& text : texts) {
        out.u16(std::ssize(textArea));
        textArea.terminatedText(text);
    }
    // One offset more than there are texts, marking the end of the last one. Like the others it
    // counts from the start of the text area.
    out.u16(std::ssize(textArea));
    out.bytes(textArea.data());
    require(out.size() <= engine::StrPool::MaxFileSize, "a string pool has at most 32,767 bytes");
    return out.take();
}

Bytes textTable(const std::vector<std::vector<std::string>>& groups)
{
    constexpr int WordSize = 2;
    require(!groups.empty(), "a text table has at least one group");

    ByteWriter index;
    // The index opens with one word for each group, giving the word at which that group's texts
    // are listed. Groups of 2 and 1 texts give 2 and 4, and 5 words in all. The first text's
    // offset is then 5 * 2 = 10 bytes, so this loop must finish before the next begins.
    std::int64_t indexWords = std::ssize(groups);
    for (const auto& group : groups) {
        require(!group.empty(), "a group of a text table has at least one text");
        index.u16(indexWords);
        indexWords += std::ssize(group);
    }

    ByteWriter textArea;
    for (const auto& group : groups) {
        for (std::string text : group) {
            std::ranges::replace(text, '\n', '\\');
            index.u16(indexWords * WordSize + std::ssize(textArea));
            textArea.terminatedText(text);
        }
    }

    // The size word itself is not counted, and the offsets count from just after it.
    const std::int64_t dataSize = std::ssize(index) + std::ssize(textArea);
    require(dataSize <= UINT16_MAX, "a text table has at most 65,535 bytes");
    ByteWriter out;
    out.u16(dataSize);
    out.bytes(index.data());
    out.bytes(textArea.data());
    return out.take();
}

} // namespace content
