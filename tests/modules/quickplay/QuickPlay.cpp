/*
 * Runs the module for one script at a time, on a bare desktop window and with a record that the
 * two share. A script ends its visit through leave or start, and composedGame then reads what
 * start had the module write.
 */
#include "modules/quickplay/QuickPlay.h"

#include "modules/quickplay/Commands.h"
#include "platform/windows/MessageLoop.h"

namespace clubhouse {

using namespace platform;

ModuleId visit(const std::function<void(Script&)>& script)
{
    const auto quitWhenGone = [](const Message& message) {
        if (message.is<msg::Destroy>())
            postQuit(0);
        return false;
    };
    RQ_INFO record = {.desktopWindow = Window::create({.className = "Desktop",
                                                       .style = Style::Desktop | Style::Visible,
                                                       .bounds = Rect::of(ScreenSize),
                                                       .procedure = quitWhenGone}),
                      .normalCursor = Cursor::Arrow};
    const Library module = Library::load("CLUBHOUSE.DLL");
    ModuleId result = ModuleId::StartDialog;
    headless::run([&] { result = module.find<ModuleEntry>("RunClubhouse")(&record); }, script);
    module.unload();
    record.desktopWindow.destroy();
    // Destroying the desktop posts a quit message. Left in the queue, it could end the next visit
    // before its script has begun.
    discardMessages([](const Message&) { return true; });
    EXPECT_EQ(record.nextModule, result);
    return result;
}

void leave(Script& player)
{
    player.closeHostWindow();
    player.expectBox("Back To Reality?");
}

void start(Script& player)
{
    player.click(idOf(Command::PickControllers));
    player.click(OkId);
}

league::StoredGame composedGame()
{
    const std::vector<league::StoredGame> games = league::ReadGames("game.in");
    // This notes a wrong count but goes on. With no game at all, the access below throws.
    EXPECT_EQ(games.size(), 1U);
    return games.at(0);
}

} // namespace clubhouse
