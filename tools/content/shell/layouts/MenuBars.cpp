/*
 * Turns the source of one menu bar into its record: the bar's place and count of menus, then each
 * menu with its choices behind it. Each writer appends its part to one shared ByteWriter and gives
 * back the room that it takes, from which its caller works out where the next part lies and
 * whether it still fits. Hot letters are collected along the way, so that neighbours cannot share
 * one.
 */
#include "content/shell/layouts/GadgetSource.h"
#include "content/shell/layouts/Layouts.h"
#include "toolkit/Gui/Menu/MenuCodes.h"

#include <cctype>

namespace content {
namespace {

using namespace toolkit;

constexpr int RowHeight = 16;

/// A text, without the "&" that marked its hot letter.
struct Marked {
    std::string text;
    std::size_t hotLetter = NoHotLetter;
    char letter = 0;
};

/// `taken` holds the letters of its neighbours.
Marked markedOf(const Toml& value, std::string& taken)
{
    Marked marked{value.text()};
    // "E&xit" becomes the text "Exit" with hotLetter 1 and the letter 'X'. A text without a mark
    // keeps NoHotLetter and takes no letter from its neighbours.
    if (const std::size_t mark = marked.text.find('&'); mark != std::string::npos) {
        marked.text.erase(mark, 1);
        marked.hotLetter = mark;
        marked.letter = static_cast<char>(std::toupper(marked.text[mark]));
        value.expect(marked.letter != 'J' && marked.letter != 'M', "a hot letter other than the shell's own J and M");
        value.expect(taken.find(marked.letter) == std::string::npos, "a hot letter that its neighbours do not have");
        taken += marked.letter;
    }
    return marked;
}

int scanCodeOf(const Toml& where, char key)
{
    // Scan codes run on along each row of a PC keyboard, so the first code of a row and the place
    // in it are enough: 'S' is at place 1 of the third row, 30 + 1 = 31. The 0 comes after the 9,
    // as on the keyboard.
    constexpr struct {
        std::string_view keys;
        int first;
    } Rows[] = {{"1234567890", 2}, {"QWERTYUIOP", 16}, {"ASDFGHJKL", 30}, {"ZXCVBNM", 44}};
    for (const auto& [keys, first] : Rows) {
        if (const std::size_t place = keys.find(key); place != std::string_view::npos)
            return first + static_cast<int>(place);
    }
    where.fail("a capital letter or a digit as the key");
}

void writeKeys(ByteWriter& out, int modifiers, int scanCode, const Marked& marked)
{
    out.u16(modifiers);
    out.u16(scanCode);
    out.u16(static_cast<int>(marked.hotLetter));
}

/// Gives the room that it takes.
platform::Size writeChoice(ByteWriter& out, const Toml& source, std::string& letters, const TextWidth& widthOf)
{
    constexpr int Margins = 40;

    // A divider is its kind alone, with no keys or text behind it, and takes half a row.
    if (source.isText() && source.text() == "-") {
        out.u16(static_cast<int>(ChoiceKind::Divider));
        return {Margins, RowHeight / 2};
    }
    const bool plain = source.isText();
    if (!plain)
        source.allowOnly({"text", "ctrl", "renamable"});
    Marked marked = markedOf(plain ? source : source["text"], letters);
    const std::string key = plain ? "" : source.textOr("ctrl", "");
    // The shortcut is added after the hot letter is found, which keeps that index right, and
    // before the text is measured, so that its width counts.
    if (!key.empty())
        marked.text += std::string("   ") + RightPartMark + "Ctrl+" + key;

    const bool renamable = !plain && source.booleanOr("renamable", false);
    out.u16(static_cast<int>(renamable ? ChoiceKind::Renamable : ChoiceKind::Plain));
    // These keys are the Ctrl shortcut. The hot letter of a choice goes out only as its place in
    // the text, unlike that of a title, which also gives an Alt shortcut.
    writeKeys(out, key.empty() ? 0 : WithCtrl, key.empty() ? 0 : scanCodeOf(source, key.front()), marked);
    out.terminatedText(marked.text);
    return {widthOf(0, marked.text) + Margins, RowHeight};
}

/// Gives the width of its title.
int writeMenu(ByteWriter& out, const Toml& source, platform::Point at, std::string& titleLetters,
              const TextWidth& widthOf)
{
    constexpr int NarrowestTitle = 50;
    constexpr int WidestTitle = 84;
    constexpr int Margins = 20;

    source.allowOnly({"title", "choices", "renamable"});
    const Marked title = markedOf(source["title"], titleLetters);
    source.expect(widthOf(0, title.text) <= WidestTitle, "a shorter title");
    const std::vector<Toml> choices = source["choices"].items();
    out.u16(static_cast<int>(source.booleanOr("renamable", false) ? MenuKind::Renamable : MenuKind::Plain));
    writeKeys(out, title.letter ? WithAlt : 0, title.letter ? scanCodeOf(source, title.letter) : 0, title);
    out.u16(std::ssize(choices));
    out.terminatedText(title.text);

    // Each menu starts with no letters taken, so two menus may use the same one. Only the titles
    // share theirs across the bar.
    std::string letters;
    platform::Point corner{at.x, at.y + RowHeight};
    for (const Toml& choice : choices) {
        const platform::Size size = writeChoice(out, choice, letters, widthOf);
        choice.expect(ShellScreenArea.contains(platform::Rect::at(corner, size)), "a choice that lies on the screen");
        corner.y += size.height;
    }
    // A title 30 wide still takes 50 + 20 = 70, and the widest, of 84, takes 104.
    return std::max(widthOf(0, title.text), NarrowestTitle) + Margins;
}

} // namespace

Bytes compileMenuBar(const Toml& source, const TextWidth& widthOf)
{
    source.allowOnly({"menuBar", "at", "width", "menus"});
    const auto bar = platform::Rect::at(pointOf(source["at"]), {source["width"].integer(), RowHeight});
    source.expect(ShellScreenArea.contains(bar), "a bar that lies on the screen");
    const std::vector<Toml> menus = source["menus"].items();

    ByteWriter out;
    for (const int field : {bar.x, bar.y, bar.width, static_cast<int>(menus.size())})
        out.i16(field);
    std::string letters;
    platform::Point at = bar.origin();
    for (const Toml& menu : menus) {
        // The position moves on first, so the check below covers the whole room of the title,
        // margins included.
        at.x += writeMenu(out, menu, at, letters, widthOf);
        menu.expect(at.x <= bar.right(), "a title that lies on the bar");
    }
    return out.take();
}

} // namespace content
