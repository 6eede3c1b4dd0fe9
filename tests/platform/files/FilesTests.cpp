/*
 * Checks the file layer against a real disk: names in any case and with backslashes, the program
 * folder laid over the built data, folders that change between lookups, and the order of durable
 * writes. Tests change files behind the layer's back through the standard library and then ask the
 * layer what it sees. This program also defines its own fsync and rename, which note their calls
 * in theDiskCalls while it is set and then do the real work. The last tests cover Ini files and
 * the byte reader and writer.
 */
#include "platform/Files.h"
#include "platform/Ini.h"
#include "support/Home.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

using namespace platform;
using support::readText;
using support::writeText;
using testing::ElementsAre;

namespace {

/// While a test listens: the calls that put files and names on the disk, in order.
std::vector<std::string>* theDiskCalls = nullptr;

// Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path comes back.
std::string lastPartOf(const std::string& path)
{
    return path.substr(path.rfind('/') + 1);
}

} // namespace

#pragma GCC visibility push(default)
extern "C" {

int fsync(int descriptor)
{
    if (theDiskCalls) {
        std::array<char, 4096> path{};
        const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
        // The link in /proc names the file behind the descriptor. readlink adds no terminator, so
        // the length bounds the text; a failure gives -1, which becomes an empty name.
        const ssize_t length = ::readlink(link.c_str(), path.data(), path.size() - 1);
        theDiskCalls->push_back("flush " + lastPartOf(std::string(path.data(), std::max<ssize_t>(length, 0))));
    }
    return static_cast<int>(::syscall(SYS_fsync, descriptor));
}

// Notes the call before making it, so a rename that fails is listed too. It goes through renameat
// so as not to call itself.
int rename(const char* from, const char* to) noexcept
{
    if (theDiskCalls)
        theDiskCalls->push_back("rename " + lastPartOf(from) + " " + lastPartOf(to));
    return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
}
}
#pragma GCC visibility pop

namespace {

// Keeps the order of files::list, so tests can check the sorting as well.
std::vector<std::string> namesOf(std::string_view pattern)
{
    std::vector<std::string> names;
    for (const FileEntry& entry : files::list(pattern))
        names.push_back(entry.name);
    return names;
}

/// A program folder over built data of the test's own.
class Overlay : public testing::Test {
protected:
    // The program folder starts empty while the data folder holds one file, Assn/League.asn, with
    // the text "built".
    Overlay()
    {
        std::filesystem::create_directories(data_.path() + "/Assn");
        std::ofstream(data_.path() + "/Assn/League.asn") << "built";
        files::setProgramFolder(home_);
        files::setDataFolder(data_.path());
    }
    ~Overlay() override { files::setDataFolder(realData_); }

    // Reads the built file past the layer under test. It stops at the first white space, so it
    // gives just the first word.
    std::string builtText() const
    {
        std::string text;
        std::ifstream(data_.path() + "/Assn/League.asn") >> text;
        return text;
    }

    // Members are initialised in this order and before the constructor's body, so realData_ holds
    // the data folder that was set before the body replaces it. The destructor needs it to put
    // that folder back.
    const std::string realData_ = files::dataFolder();
    const std::string home_ = support::homePath();
    const support::Home data_;
};

} // namespace

TEST_F(Overlay, NamesIgnoreCaseAndTakeBackslashes)
{
    // Besides case, these try a doubled backslash, "." and ".." with mixed separators, and a full
    // path in the program folder, where the file itself does not exist.
    const std::string names[] = {"assn\\league.ASN", "ASSN\\\\League.asn", ".\\assn/../assn\\league.asn",
                                 files::programFolder() + "\\assn\\league.asn"};
    for (const std::string& name : names)
        EXPECT_EQ(readText(name), "built") << name;

    writeText("ASSN\\LEAGUE.ASN", "own");
    // The new file takes its spelling from the built folder and file, not from the name that was
    // asked for.
    EXPECT_TRUE(std::filesystem::exists(home_ + "/Assn/League.asn"));
    // Writing does not create a missing folder, and a folder does not open as a file.
    EXPECT_FALSE(files::write("missing\\file", bytesOf("x")));
    EXPECT_FALSE(DiskFile("assn", DiskFile::Mode::Read));
}

TEST_F(Overlay, TheFirstWriteCopiesABuiltFileUp)
{
    DiskFile file("assn\\league.asn", DiskFile::Mode::Update);
    std::array<std::uint8_t, 2> start{};
    ASSERT_EQ(file.read(start), 2U);
    // Opening for update and reading copy nothing yet; the copy is made by the first write.
    EXPECT_TRUE(std::filesystem::is_empty(home_));

    // The position survives the copying: after two bytes read, "L" replaces the "i" of "built",
    // giving "buLlt", and the append adds the "!".
    ASSERT_TRUE(file.write(bytesOf("L")));
    ASSERT_TRUE(files::append("assn\\league.asn", bytesOf("!")));
    EXPECT_EQ(readText("assn\\league.asn"), "buLlt!");
    EXPECT_EQ(builtText(), "built");

    // The first remove deletes the copy in the program folder. After that just the built file is
    // left, which can be neither removed nor renamed, and reading shows it again.
    EXPECT_TRUE(files::remove("assn\\league.asn"));
    EXPECT_FALSE(files::remove("assn\\league.asn"));
    EXPECT_FALSE(files::rename("assn\\league.asn", "other"));
    EXPECT_EQ(readText("assn\\league.asn"), "built");
}

TEST_F(Overlay, ABuiltFileIsReadAsItNowIs)
{
    const std::string built = data_.path() + "/Assn/League.asn";
    // Puts a new file under the old name in one step, unlike the later cases, which rewrite the
    // same file in place.
    const auto replace = [&](const char* text) {
        std::ofstream(built + ".new") << text;
        std::filesystem::rename(built + ".new", built);
    };
    // The cases run in order, each on the result of the one before. "REBUILT" and "in PLACE" are
    // as long as the texts they replace, so the size alone cannot reveal the change.
    const struct {
        std::function<void()> change;
        const char* text;
    } cases[] = {
        {[] {}, "built"},
        {[&] { replace("rebuilt"); }, "rebuilt"},
        {[&] { replace("REBUILT"); }, "REBUILT"},
        {[&] { std::ofstream(built) << "in place"; }, "in place"},
        {[&] { std::ofstream(built) << "in PLACE"; }, "in PLACE"},
    };
    for (const auto& [change, text] : cases) {
        change();
        EXPECT_EQ(readText("assn\\league.asn"), text);
    }

    DiskFile file("assn\\league.asn", DiskFile::Mode::Read);
    std::array<std::uint8_t, 3> end{};
    // "in PLACE" has 8 bytes, so 3 before the end is position 5. The three bytes read there are
    // "ACE", and the next read gives none.
    EXPECT_EQ(file.seek(-3, SeekFrom::End), 5);
    EXPECT_EQ(file.read(end), 3U);
    EXPECT_EQ(textOf(end), "ACE");
    EXPECT_EQ(file.read(end), 0U);
    EXPECT_FALSE(file.write(bytesOf("x")));
    EXPECT_EQ(builtText(), "in");
}

TEST_F(Overlay, ListingsMergeAndSort)
{
    for (const char* name : {"assn\\zeta.ASN", "assn\\league.asn", "assn\\alpha.asn", "assn\\alpha.pyr"})
        writeText(name, "mine");

    // League.asn exists in both folders but is listed once, with the built spelling. The sorting
    // ignores case; otherwise the capital "L" would come before "alpha.asn".
    EXPECT_THAT(namesOf("ASSN\\*.asn"), ElementsAre("alpha.asn", "League.asn", "zeta.ASN"));
    // The size is that of the program folder's "mine", 4, and not the 5 of "built".
    EXPECT_EQ(files::list("assn\\league.*").at(0).size, 4);
    ASSERT_TRUE(files::setCurrentFolder("assn"));
    EXPECT_THAT(namesOf("a*"), ElementsAre("alpha.asn", "alpha.pyr"));
}

TEST(Files, AQuestionMarkIsExactlyOneCharacter)
{
    const struct {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {{"game01.sav", "GAME??.SAV", true}, {"game.sav", "game??.sav", false},
                 {"game1.sav", "game??.sav", false}, {"README", "*.*", true},
                 {"a.dt", "*.dat", false},           {"a.b.dat", "*.dat", true}};
    for (const auto& [name, pattern, matches] : cases)
        EXPECT_EQ(files::matches(name, pattern), matches) << name << " against " << pattern;
}

TEST(Files, OnlyRegularFilesOpen)
{
    // A pipe with a writer and something in it, so that a layer that opened it would not block but read.
    const std::string pipe = support::homePath() + "/game.sav";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Opened for both reading and writing, a pipe on Linux does not wait for another end. The
    // descriptor stays open so that the four bytes remain to be read.
    const int writer = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_EQ(::write(writer, "GDI:", 4), 4);
    // A link to a device must be refused as well, so the check has to look at what the link leads
    // to.
    std::filesystem::create_symlink("/dev/zero", support::homePath() + "/game.in");

    for (const char* name : {"game.sav", "game.in"}) {
        for (const auto mode :
             {DiskFile::Mode::Read, DiskFile::Mode::Update, DiskFile::Mode::Create, DiskFile::Mode::Append})
            EXPECT_FALSE(DiskFile(name, mode).isOpen()) << name << " in mode " << static_cast<int>(mode);
        EXPECT_FALSE(files::read(name)) << name;
    }
    EXPECT_TRUE(files::write("game.sav", bytesOf("saved"))) << "a whole file is replaced by rename";
    EXPECT_EQ(readText("game.sav"), "saved");
    ::close(writer);
}

TEST(Files, FindNamesOfAnyCaseInAFolderThatChangesAfterALongStill)
{
    const std::string box = support::homePath() + "/Old/Box";
    std::filesystem::create_directories(box);
    std::ofstream(box + "/a.txt") << "a";
    // A folder is read once for many lookups only when it has not changed for a moment, or on a file system that
    // keeps whole seconds, for a few seconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // After the pause the folder's names may be kept from this lookup on. The lines below check
    // that neither a remembered name nor a remembered absence outlives a change.
    EXPECT_TRUE(files::exists("old/box/A.TXT"));
    EXPECT_FALSE(files::exists("old/box/b.txt"));

    std::ofstream(box + "/B.txt") << "b";
    EXPECT_TRUE(files::exists("old/box/b.txt"));
    std::filesystem::rename(box + "/a.txt", box + "/C.txt");
    EXPECT_TRUE(files::exists("OLD/BOX/c.txt"));
    EXPECT_FALSE(files::exists("old/box/a.txt"));
    EXPECT_THAT(namesOf("old/box/*.txt"), ElementsAre("B.txt", "C.txt"));
}

TEST(Files, FindNamesOfAnyCaseInAFolderThatChangesAtEveryLookup)
{
    namespace fs = std::filesystem;
    const std::string home = support::homePath();
    const auto touch = [](const std::string& path) { std::ofstream(path) << "x"; };
    // Asked before the folder exists, so that its absence may be remembered too.
    EXPECT_FALSE(files::exists("box\\a.txt"));
    fs::create_directories(home + "/Box");
    touch(home + "/Box/a.txt");
    EXPECT_TRUE(files::exists("box\\A.TXT"));
    EXPECT_FALSE(files::exists("box\\b.txt"));

    // Each change straight after a lookup, within the same tick of the folders' times.
    const struct {
        std::function<void()> change;
        const char* name;
        bool exists;
    } cases[] = {
        {[&] { touch(home + "/Box/B.txt"); }, "box\\b.txt", true},
        {[&] { fs::rename(home + "/Box/a.txt", home + "/Box/c.TXT"); }, "box\\a.txt", false},
        {[] {}, "box\\C.txt", true},
        {[&] { fs::remove(home + "/Box/B.txt"); }, "box\\b.txt", false},
        {[&] { fs::rename(home + "/Box", home + "/Old"); }, "box\\c.txt", false},
        {[] {}, "old\\c.txt", true},
        {[&] { fs::create_directories(home + "/BOX/Deeper"); }, "box\\deeper", true},
        {[&] { touch(home + "/BOX/Deeper/d.txt"); }, "box\\deeper\\d.txt", true},
        {[&] { fs::remove_all(home + "/BOX"); }, "box\\deeper\\d.txt", false},
        {[&] { fs::create_directories(home + "/box/deeper"); }, "box\\deeper\\d.txt", false},
        {[&] {
             fs::create_directory(home + "/Old/Deep");
             touch(home + "/Old/Deep/e.txt");
             fs::create_directory_symlink(home + "/Old/Deep", home + "/Link");
         },
         "link\\e.txt", true},
        {[&] {
             // The name stays "Link", but a real folder replaces the link, so what was known of
             // the link's target no longer holds.
             fs::remove(home + "/Link");
             fs::create_directory(home + "/Link");
             touch(home + "/Link/f.txt");
         },
         "link\\f.txt", true},
    };
    for (const auto& [change, name, exists] : cases) {
        change();
        EXPECT_EQ(files::exists(name), exists) << name;
    }
    EXPECT_THAT(namesOf("old\\*.*"), ElementsAre("c.TXT", "Deep"));
}

TEST(Files, AProgramFolderMovedWithTheOneAboveItIsNoLongerSeen)
{
    const std::string above = support::homePath() + "/above";
    std::filesystem::create_directories(above + "/home");
    files::setProgramFolder(above + "/home");
    // This lookup lets the layer learn the folder before it moves.
    EXPECT_FALSE(files::exists("game.sav"));

    // Moving the parent leaves the entries of "home" itself untouched, so watching that folder
    // alone would not show that its path now leads to another one.
    std::filesystem::rename(above, above + "-moved");
    std::filesystem::create_directories(above + "/home");
    std::ofstream(above + "/home/game.sav") << "saved";
    EXPECT_TRUE(files::exists("game.sav"));
}

TEST(Files, AChildProcessTakesNoNewsOfItsParentsFolders)
{
    // The parent looks first, so the child inherits whatever the layer remembers, along with its
    // open descriptors. News read from a shared descriptor in the child would be lost to the
    // parent, which the last line would show.
    EXPECT_FALSE(files::exists("game.sav"));
    const pid_t child = ::fork();
    if (child == 0) {
        std::ofstream(support::homePath() + "/game.sav") << "saved";
        // _exit ends the child without running the parent's exit handlers or the remaining tests;
        // the result travels in the exit status.
        _exit(files::exists("game.sav") ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(status, EXIT_SUCCESS);
    EXPECT_TRUE(files::exists("game.sav"));
}

TEST(Files, ADurableFileIsOnTheDiskBeforeItTakesTheOldOnesPlaceAndItsNameAfter)
{
    files::makeFolder("stats");
    files::makeFolder("assn");
    std::vector<std::string> calls;
    // Listening covers just the five calls below. The pointer must be cleared before the local
    // vector goes away.
    theDiskCalls = &calls;
    EXPECT_TRUE(files::writeDurably("stats\\exb.dat", bytesOf("box score")));
    EXPECT_TRUE(files::write("stats\\kd.cfg", bytesOf("settings")));
    EXPECT_TRUE(files::copyDurably("stats\\exb.dat", "assn\\exb.bak"));
    EXPECT_TRUE(files::rename("stats\\kd.cfg", "assn\\kd.cfg"));
    EXPECT_TRUE(files::flush("assn\\exb.bak"));
    theDiskCalls = nullptr;
    // A durable write flushes the draft, renames it, then flushes the folder that holds the name;
    // a plain write just renames. For a move between folders, the one that gains the name is
    // flushed before the one that loses it.
    EXPECT_THAT(calls, ElementsAre("flush exb.dat.draft", "rename exb.dat.draft exb.dat", "flush stats",
                                   "rename kd.cfg.draft kd.cfg", //
                                   "flush exb.bak.draft", "rename exb.bak.draft exb.bak", "flush assn",
                                   "rename kd.cfg kd.cfg", "flush assn", "flush stats", //
                                   "flush exb.bak"));
    EXPECT_EQ(readText("assn\\exb.bak"), "box score");
    EXPECT_FALSE(files::flush("nothing"));
}

TEST(Files, AnUnwritableProgramFolderIsExplained)
{
    writeText("file", "");
    // No folder can be made below a regular file, whatever rights the user has, so this fails for
    // root too.
    files::setProgramFolder(support::homePath() + "/file/home");
    EXPECT_THAT(files::prepareProgramFolder().value_or(""), testing::HasSubstr("PENNANTRY_HOME"));
}

TEST(Ini, ReadsLooseFilesAndSeesThemChange)
{
    // Loose on purpose: spaces inside the brackets and around names and values, DOS line ends, and
    // words after a number, which integer leaves out.
    writeText("map.joy", "; a comment\r\n[ Pitcher's Menu ]\r\n Pitch Out = U2 \r\nDepth=-12 feet\r\n");
    EXPECT_EQ(Ini::of("MAP.JOY").text("pitcher's menu", "PITCH OUT"), "U2");
    EXPECT_EQ(Ini::of("MAP.JOY").integer("Pitcher's Menu", "Depth", 0), -12);

    Ini changed = Ini::of("map.joy");
    // The value is cut at the line break, so a value cannot add a section of its own to the file.
    changed.set("Pitcher's Menu", "pitch out", "D2\n[Injected]");
    ASSERT_TRUE(changed.save("map.joy"));
    // The comment and the file's own spelling "Pitch Out" survive, while spaces and line ends are
    // made regular.
    EXPECT_EQ(readText("map.joy"), "; a comment\n\n[Pitcher's Menu]\nPitch Out=D2\nDepth=-12 feet\n");

    writeText("map.joy", "[Pitcher's Menu]\nDepth=3\n");
    EXPECT_EQ(Ini::of("map.joy").integer("Pitcher's Menu", "Depth", 0), 3);
}

TEST(ByteReader, GivesZerosOnceItHasRunOut)
{
    ByteWriter writer;
    writer.i16(-2);
    writer.text("Shortstop", 6);
    writer.tag("abc");
    // The low byte comes first, so -2 is fe ff. The six-byte text field keeps five letters and a
    // zero, and the tag has no terminator: 2 + 6 + 3 = 11 bytes. The length is given because the
    // text contains a zero.
    EXPECT_EQ(textOf(writer.data()), std::string_view("\xfe\xffShort\0abc", 11));

    ByteReader reader(writer.data());
    EXPECT_EQ(reader.i16(), -2);
    EXPECT_EQ(reader.terminatedText(), "Short");
    EXPECT_TRUE(reader.ok());
    // Three bytes are left where four are needed. The reader then stays failed, so even a single
    // byte, which would still fit, reads as 0.
    EXPECT_EQ(reader.u32(), 0U);
    EXPECT_EQ(reader.u8(), 0);
    EXPECT_FALSE(reader.ok());
}
