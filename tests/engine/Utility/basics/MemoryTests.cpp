/*
 * Checks the memory buffers, lists, fixed stores and the text screen, above all at the point where
 * room runs out. A refused operation must leave its target as it was, so many cases look at the
 * data again after a failure. The two tests that read a log back from disk compare its exact
 * layout.
 */
#include "engine/Utility/MonoScreen.h"
#include "engine/Utility/memory/Arena.h"
#include "engine/Utility/memory/BlockPool.h"
#include "engine/Utility/memory/BoundedString.h"
#include "engine/Utility/memory/LinkedList.h"
#include "engine/Utility/memory/MemBuf.h"
#include "support/Damage.h"
#include "support/Home.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using platform::Bytes;
using testing::ElementsAre;

TEST(MemBuf, MovesFieldsLittleEndianAndRefusesWhatDoesNotFit)
{
    MemBuf buffer;
    ASSERT_TRUE(buffer.allocate(8));
    // The vector takes six bytes and the true the last two, so the next put finds the buffer full.
    EXPECT_TRUE(buffer.put(Vec3(1, -2, 0x304), true));
    EXPECT_FALSE(buffer.put(std::int16_t{9}));
    EXPECT_THAT(buffer.bytes(), ElementsAre(1, 0, 0xFE, 0xFF, 4, 3, 1, 0));

    buffer.rewind();
    Vec3 loaded;
    EXPECT_TRUE(buffer.get(loaded));
    EXPECT_EQ(loaded, Vec3(1, -2, 0x304));

    // A copy moves only what fits in both buffers.
    MemBuf copy;
    ASSERT_TRUE(copy.allocate(4));
    buffer.rewind();
    // Five bytes do not fit in the copy, and the refusal moves neither position: the next call
    // still copies from the start.
    EXPECT_FALSE(copy.copyFrom(buffer, 5));
    EXPECT_TRUE(copy.copyFrom(buffer, 4));
    EXPECT_THAT(copy.bytes(), ElementsAre(1, 0, 0xFE, 0xFF));
    EXPECT_TRUE(buffer.get(loaded.z));
    EXPECT_EQ(loaded.z, 0x304);

    std::int8_t base = 3;
    // The next value in the buffer is 1, outside 2 to 3, so the load fails and base keeps its 3.
    EXPECT_FALSE(Transfer(buffer, Transfer::Direction::Load).within(base, 2, 3).ok());
    EXPECT_EQ(base, 3);
}

TEST(MemBuf, ChecksumKeepsItsUpperHalf)
{
    Bytes text{'a', 'b', 'c'};
    MemBuf buffer;
    buffer.attach(text);
    // The result is wider than 16 bits: cutting it to its lower half would lose the 0x67.
    EXPECT_EQ(buffer.crc16(3), 0x00671EE4U);
    EXPECT_EQ(buffer.crc16(0), 0U);
}

// Attaching makes the buffer work on the caller's bytes, so the patch shows in target; the record
// is a copy.
bool patch(Bytes& target, Bytes record)
{
    MemBuf targetBuffer;
    MemBuf recordBuffer;
    targetBuffer.attach(target);
    recordBuffer.attach(record);
    return targetBuffer.applyDiff(recordBuffer);
}

TEST(MemBuf, PatchesWithADifferenceOrNotAtAll)
{
    Bytes older(16, 7);
    Bytes newer = older;
    newer[0] = 1;
    newer[9] = 2;
    Bytes record(36);
    MemBuf buffers[3];
    buffers[0].attach(record);
    buffers[1].attach(older);
    buffers[2].attach(newer);
    ASSERT_TRUE(buffers[0].diff(buffers[1], buffers[2], 16));
    // The position after diff is the length used; the spare room behind it is not part of the
    // record.
    record.resize(static_cast<std::size_t>(buffers[0].position()));
    // Bytes are compared in groups of four. Byte 9 lies in group 2, bytes 8 to 11, so the record
    // holds a 2 followed by that group's new bytes 7, 2, 7, 7.
    EXPECT_EQ(record, (Bytes{2, 0, 0, 0, 0, 0, 0, 0, 1, 7, 7, 7, 2, 0, 0, 0, 7, 2, 7, 7}));

    Bytes target = older;
    EXPECT_TRUE(patch(target, record));
    EXPECT_EQ(target, newer);

    for (const Bytes& cut : support::cutCopies(record))
        EXPECT_FALSE(patch(target, cut));
    for (const Bytes& corrupted : support::corruptedCopies(record)) {
        // A damaged record may still be applied, so the target starts afresh for the next one.
        // What must not happen is a refusal that leaves it half patched.
        target = older;
        EXPECT_TRUE(patch(target, corrupted) || target == older);
    }
}

TEST(MemoryLog, HasALineForEachAllocationAndRelease)
{
    LoggedFree(LoggedAlloc(5));
    SetMemoryLog(true);
    // The temporary is released at the end of this statement, while the log is still on, which
    // gives the second line.
    VBlock().allocate(12);
    SetMemoryLog(false);
    EXPECT_THAT(support::readText("mem.log"),
                testing::MatchesRegex("Alloc: Address = [0-9A-F]+ Size = 12     \r\nFree:  Address = [0-9A-F]+\r\n"));
}

TEST(LinkedList, InsertsAndRemovesAtItsCurrentElement)
{
    LinkedList<int> list(3);
    EXPECT_EQ(list.first(), ListStatus::Empty);
    list.append(1);
    list.append(3);
    list.first();
    // With 1 made current again, append puts the 2 straight after it, ahead of the 3.
    list.append(2);
    EXPECT_EQ(list.append(4), ListStatus::NoMemory);
    EXPECT_THAT(std::vector(list.begin(), list.end()), ElementsAre(1, 2, 3));

    ListIterator walker(list, true);
    EXPECT_EQ(walker.next(), ListStatus::Ok);
    EXPECT_EQ(walker.next(), ListStatus::AtEnd);
    // The walker has its own place, so the list still stands at 2. Removing moves on to the next
    // element, or back when the last one goes: 2, then 3, then 1.
    for (const int removed : {2, 3, 1})
        EXPECT_EQ(list.removeCurrent(), removed);
    EXPECT_EQ(list.current(), nullptr);
}

TEST(OwnedList, ReordersByIdAndRemembersRemovals)
{
    OwnedList<int> list;
    for (const int id : {10, 20, 30, 40})
        list.append(id);
    // Listed ids come first in the given order, the unknown 99 is skipped, and the rest keep their
    // order behind them. This alone does not make the list dirty.
    list.reorder(std::vector{30, 99, 40}, std::identity());
    EXPECT_FALSE(list.dirty());
    EXPECT_EQ(list.remove(20), 3U);
    EXPECT_TRUE(list.dirty());
    EXPECT_THAT(std::vector(list.begin(), list.end()), ElementsAre(30, 40, 10));
}

TEST(FixedStores, NeverGrow)
{
    Arena arena(100);
    auto* first = static_cast<char*>(arena.alloc(60));
    EXPECT_EQ(arena.alloc(40), first + 60);
    EXPECT_EQ(arena.alloc(1), nullptr);
    *first = 'x';
    arena.reset();
    // After a reset the same memory is handed out again, cleared of the 'x'.
    EXPECT_EQ(arena.alloc(1), first);
    EXPECT_EQ(*first, 0);
    // One byte is in use, so the double moves up to the next address that suits its alignment.
    EXPECT_EQ(static_cast<void*>(arena.make<double>()), first + alignof(double));

    BlockPool<int> pool(2);
    int* block = pool.alloc();
    EXPECT_NE(pool.alloc(), nullptr);
    EXPECT_EQ(pool.alloc(), nullptr);
    pool.free(block);
    EXPECT_EQ(pool.alloc(), block);

    BoundedString<9> name("Shortstop Lee");
    name.append("!");
    // Nine characters include the closing zero, so eight letters stay and the append finds no
    // room.
    EXPECT_EQ(name.text(), "Shortsto");
}

TEST(MonoScreen, WrapsAndScrollsOnlyInAWindowThatDoes)
{
    theMonoScreen.switchOn();
    theMonoScreen.clear();
    // Without wrapping, c and d fall off the right edge. The box starts at column -5 and is 7
    // wide, so columns 0 and 1 are filled.
    theMonoScreen.printAt(78, 0, "abcd");
    theMonoScreen.fillBox(-5, 1, 7, 1, '#');
    MonoScreen window(3, 1, 3, 2, true);
    window.print("unseen");
    window.switchOn();
    // The window is 3 wide and 2 high: 123 and 456 fill it, and going on to the 7 scrolls 456 up
    // into its first row.
    window.print("123456\t7");
    theMonoScreen.dump();

    const std::string log = support::readText("mono.log");
    // 25 rows of 80 characters, with two more for the line end. Row 1 thus starts at 82 and row 2
    // at 164.
    ASSERT_EQ(log.size(), 2050U);
    EXPECT_EQ(log.substr(77, 13), " ab\r\n## 456  ");
    EXPECT_EQ(log.substr(164, 8), "   7    ");
}

} // namespace
} // namespace engine
