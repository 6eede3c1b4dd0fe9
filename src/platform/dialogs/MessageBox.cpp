/*
 * Shows a message in a modal dialog and gives back the answer chosen. The requested buttons become
 * a list of answers whose order matters: the first is the default button and gets the focus, and
 * the last is the result when the box closes without a choice. The list shapes the layout, and the
 * message procedure then checks commands against it and writes into a local result while the modal
 * loop runs. Without a display, an answer that is already waiting is returned before any dialog is
 * made.
 */
#include "platform/dialogs/MessageBox.h"

#include "platform/System.h"
#include "platform/Text.h"
#include "platform/controls/parts/MarkedText.h"
#include "platform/dialogs/DialogWidget.h"

#include <algorithm>

namespace platform {
namespace {

using namespace layout;

// Must differ from the values of Answer, because command ids are read as answers. A click on the
// check box arrives as 100, matches none of them and leaves the box open.
constexpr int CheckBoxId = 100;
constexpr int WidestText = 400;
constexpr int NarrowestBox = 270;
constexpr int MostLines = 30;
constexpr int IconSide = 36;

std::vector<Answer> answersOf(BoxButtons buttons)
{
    switch (buttons) {
    case BoxButtons::OkCancel: return {Answer::Ok, Answer::Cancel};
    case BoxButtons::YesNo: return {Answer::Yes, Answer::No};
    case BoxButtons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case BoxButtons::RetryCancel: return {Answer::Retry, Answer::Cancel};
    case BoxButtons::Ok: break;
    }
    return {Answer::Ok};
}

std::string_view textOf(Answer answer)
{
    switch (answer) {
    case Answer::Cancel: return "Cancel";
    case Answer::Retry: return "&Retry";
    case Answer::Yes: return "&Yes";
    case Answer::No: return "&No";
    case Answer::Ok: break;
    }
    return "OK";
}

Image pictureOf(BoxIcon icon)
{
    Image image(Size{IconSide, IconSide});
    const Canvas canvas(image);
    const Rect all = Rect::of(image.size());
    TextStyle sign{Font::ofPixels("Sans", 24, FontStyle::Bold), White, Align::Center, Align::Center};
    if (icon == BoxIcon::Warning) {
        const Point corners[] = {{IconSide / 2, 4}, {IconSide - 3, IconSide - 4}, {3, IconSide - 4}};
        canvas.fillTriangle(corners[0], corners[1], corners[2], theme::Gold);
        // The remainder closes the outline: the edges run 0 to 1, 1 to 2 and 2 back to 0.
        for (int corner = 0; corner < 3; ++corner)
            canvas.stroke(corners[corner], corners[(corner + 1) % 3], theme::Gold, 5);
        sign.color = theme::Navy;
        canvas.textBox("!", all.moved({1, 4}), sign);
    } else if (icon == BoxIcon::Error) {
        // Leaves a square from 12 to 24, so the strokes run between pixels 12 and 23.
        const Rect cross = all.inset(12);
        canvas.fillRounded(all, IconSide, theme::Red);
        canvas.stroke(cross.origin(), {cross.right() - 1, cross.bottom() - 1}, White, 3.5f);
        canvas.stroke({cross.x, cross.bottom() - 1}, {cross.right() - 1, cross.y}, White, 3.5f);
    } else {
        canvas.fillRounded(all, IconSide, theme::Selection);
        canvas.textBox(icon == BoxIcon::Question ? "?" : "i", all, sign);
    }
    return image;
}

/// A text that would push the buttons off the screen scrolls.
Layout layoutOfText(std::string_view text)
{
    const Size size = Font().measure(text, WidestText);
    if (size.height > MostLines * Font().height())
        return edit(NoId, text).readOnly().noTabStop().lines(MostLines).width(WidestText);
    // Wrapping at the measured width instead of WidestText keeps a short message from widening the
    // box. Escaping keeps an "&" in the message from being read as a mnemonic.
    return label(MarkedText::escaped(text)).wrap(size.width);
}

Layout layoutOf(const BoxSpec& spec, const std::vector<Answer>& answers)
{
    std::vector<Layout> words{layoutOfText(trimmed(spec.text))};
    if (!spec.checkBox.empty())
        words.push_back(checkBox(CheckBoxId, spec.checkBox));
    std::vector<Layout> top;
    if (spec.icon != BoxIcon::None)
        top.push_back(picture(pictureOf(spec.icon)).align(Align::Start));
    top.push_back(column(std::move(words)).gap(theme::Margin).align(Align::Center));

    std::vector<Layout> buttons;
    buttons.reserve(answers.size());
    for (const Answer answer : answers)
        buttons.push_back((buttons.empty() ? defaultButton : button)(static_cast<int>(answer), textOf(answer)));
    // An item without size still has a gap beside it, so these add a margin to the right of the
    // words and a gap above and below the top row.
    const Layout air = space(0);
    top.push_back(air);
    return column(
        {air, row(std::move(top)).gap(theme::Margin).size(NarrowestBox, IconSide), air, buttonRow(std::move(buttons))});
}

} // namespace

BoxResult messageBox(Window owner, const BoxSpec& spec)
{
    if (!hasDisplay())
        if (const auto result = headless::meetBox(spec))
            return *result;

    const std::vector<Answer> answers = answersOf(spec.buttons);
    BoxResult result{answers.back()};
    // Captures the locals by reference, which holds because they outlive the modal run below.
    const auto procedure = [&](const Message& message) {
        const Dialog box(message.window);
        return message.match([&](const msg::InitDialog&) { box.child(static_cast<int>(answers.front())).focus(); },
                             [&](const msg::Command& command) {
                                 const auto answer = static_cast<Answer>(command.id);
                                 // Read at each command, so the state is current whichever button
                                 // closes the box.
                                 result.checked = box.isChecked(CheckBoxId);
                                 if (std::ranges::count(answers, answer) > 0)
                                     result.answer = answer;
                                 // With Yes and No, the result starts as No. Yes replaces it and
                                 // closes the box. CancelId is not among the answers, so No
                                 // stands, and only the second test closes the box.
                                 if (answer == result.answer || command.id == CancelId)
                                     box.end(command.id);
                             });
    };
    const auto widget = std::make_shared<DialogWidget>();
    widget->create({spec.caption, layoutOf(spec, answers)}, owner, procedure, {.className = MessageBoxClass});
    widget->runModally();
    return result;
}

Answer messageBox(Window owner, std::string_view text, std::string_view caption, BoxIcon icon, BoxButtons buttons)
{
    return messageBox(owner, {std::string(text), std::string(caption), icon, buttons}).answer;
}

} // namespace platform
