#include "platform/sdl/HostWindow.h"

#include "platform/drawing/TextLines.h"
#include "platform/windows/Compositor.h"
#include "platform/windows/Pointer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

namespace platform::sdl {
namespace {

/// Room for the title bar that the host will add.
constexpr int HostFrameHeight = 40;
/// X counts a window's pixels in 16 bits, and ends the program that asks for more.
constexpr int LargestSide = 32767;
constexpr int UsualRefreshRate = 60;
constexpr int BytesPerPixel = sizeof(Image::Pixel);

/// What the host's frame adds on each side of a window.
struct Insets {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    bool operator==(const Insets&) const = default;
};
constexpr Uint64 FrameWaitMs = 1000;
constexpr int FramePollMs = 10;

SDL_Rect toSdl(Rect rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

Rect screenFittedInto(Size room)
{
    const int width = std::min(room.width, room.height * ScreenSize.width / ScreenSize.height);
    return Rect::of(room).centered({std::max(width, 1), std::max(width * ScreenSize.height / ScreenSize.width, 1)});
}

/// It borrows the image's pixels.
Owned<SDL_Surface> surfaceOver(Image& image)
{
    return Owned<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(image.row(0), image.width(), image.height(),
                                                                 8 * BytesPerPixel, image.width() * BytesPerPixel,
                                                                 SDL_PIXELFORMAT_ARGB8888));
}

SDL_SystemCursor systemCursorFor(Cursor cursor)
{
    switch (cursor) {
    case Cursor::Wait: return SDL_SYSTEM_CURSOR_WAIT;
    case Cursor::Text: return SDL_SYSTEM_CURSOR_IBEAM;
    case Cursor::SizeAcross: return SDL_SYSTEM_CURSOR_SIZEWE;
    case Cursor::SizeUpDown: return SDL_SYSTEM_CURSOR_SIZENS;
    case Cursor::SizeFalling: return SDL_SYSTEM_CURSOR_SIZENWSE;
    case Cursor::SizeRising: return SDL_SYSTEM_CURSOR_SIZENESW;
    default: return SDL_SYSTEM_CURSOR_ARROW;
    }
}

/// All that the displays together show. A window larger than that cannot be seen whole anyway.
Size roomOfDisplays()
{
    Rect room;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        if (SDL_Rect bounds; SDL_GetDisplayBounds(display, &bounds) == 0)
            room = room.united({bounds.x, bounds.y, bounds.w, bounds.h});
    }
    return room.empty() ? Size{LargestSide, LargestSide}
                        : Size{std::min(room.width, LargestSide), std::min(room.height, LargestSide)};
}

/// GL drawn by the processor, as Mesa draws it where there is no graphics card, or no driver for it.
bool isGlOfProcessor()
{
    using GetString = const unsigned char* (*)(unsigned name);
    constexpr unsigned GlRenderer = 0x1F01;
    constexpr std::array ProcessorNames{"llvmpipe", "softpipe", "swrast", "software"};
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* named = SDL_GL_GetCurrentContext() && getString ? getString(GlRenderer) : nullptr;
    if (!named)
        return false;
    std::string name(reinterpret_cast<const char*>(named));
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return std::ranges::any_of(ProcessorNames, [&](const char* part) { return name.find(part) != std::string::npos; });
}

/// Whether the renderer that SDL would choose draws with the processor. It is asked on a hidden window of its own,
/// since a renderer of GL makes its window anew.
bool wouldRenderWithProcessor()
{
    const Owned<SDL_Window> probe(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN));
    const Owned<SDL_Renderer> renderer(probe ? SDL_CreateRenderer(probe.get(), -1, 0) : nullptr);
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer.get(), &info) != 0)
        return true;
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0 ||
           (std::string_view(info.name).starts_with("opengl") && isGlOfProcessor());
}

/// A player whose driver misleads names the renderer that he wants.
bool showsThroughSurface()
{
    if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER); driver && *driver)
        return SDL_strcasecmp(driver, "software") == 0;
    return wouldRenderWithProcessor();
}

} // namespace

Size HostWindow::largestSize()
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return ScreenSize;
    return screenFittedInto({usable.w, usable.h - HostFrameHeight}).size();
}

void HostWindow::fitIntoDisplay()
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window_.get())), &usable) != 0)
        return;
    // The host tells the frame a moment after the window is shown. Without one, the first guess stands.
    Insets frame;
    for (const Uint64 deadline = SDL_GetTicks64() + FrameWaitMs; frame == Insets{}; SDL_Delay(FramePollMs)) {
        SDL_PumpEvents();
        if (SDL_GetWindowBordersSize(window_.get(), &frame.top, &frame.left, &frame.bottom, &frame.right) != 0 ||
            SDL_GetTicks64() > deadline)
            return;
    }
    const Size room{usable.w - frame.left - frame.right, usable.h - frame.top - frame.bottom};
    const Rect client = screenFittedInto(room).moved({usable.x + frame.left, usable.y + frame.top});
    SDL_SetWindowSize(window_.get(), client.width, client.height);
    SDL_SetWindowPosition(window_.get(), client.x, client.y);
    refresh();
}

HostWindow::HostWindow(Size size)
    : window_(SDL_CreateWindow("Pennantry", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI))
{
    if (window_ && !showsThroughSurface())
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE));
    if (window_ && !renderer_) {
        // Otherwise SDL may put the window's surface through a renderer of its own.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        takeSurface();
    }
    if (!renderer_ && !surface_)
        return;
    SDL_SetWindowMinimumSize(window_.get(), ScreenSize.width / 2, ScreenSize.height / 2);
    keepWithinDisplays();
    refresh();
}

void HostWindow::keepWithinDisplays()
{
    Size size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    // Displays come and go. Without a window manager, nothing else holds a window to its largest size.
    const Size room = roomOfDisplays();
    SDL_SetWindowMaximumSize(window_.get(), room.width, room.height);
    if (size.width > room.width || size.height > room.height)
        SDL_SetWindowSize(window_.get(), std::min(size.width, room.width), std::min(size.height, room.height));
}

void HostWindow::refresh()
{
    const int factorBefore = factor();
    if (renderer_) {
        Size output;
        SDL_GetRendererOutputSize(renderer_.get(), &output.width, &output.height);
        picture_ = screenFittedInto(output);
        screen_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                        ScreenSize.width, ScreenSize.height));
        SDL_SetTextureScaleMode(screen_.get(), isWhole() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    } else {
        takeSurface();
    }
    damageScreen(Rect::of(ScreenSize));

    if (factor() != factorBefore) {
        cursors_.clear();
        showCursor(cursor_);
    }
}

void HostWindow::takeSurface()
{
    surface_ = SDL_GetWindowSurface(window_.get());
    if (!surface_)
        return;
    surfaceSize_ = {surface_->w, surface_->h};
    picture_ = screenFittedInto(surfaceSize_);
    smoothing_ = Smoothing(picture_.size());
    SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
}

void HostWindow::present()
{
    if (!renderer_) {
        if (SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
            surface != surface_ || (surface && Size{surface->w, surface->h} != surfaceSize_))
            refresh();
    }
    const std::vector<Rect> patches = composeScreen();
    if (renderer_)
        presentRendered(patches);
    else
        presentOnSurface(patches);
}

void HostWindow::presentRendered(const std::vector<Rect>& patches)
{
    for (const Rect patch : patches) {
        const SDL_Rect area = toSdl(patch);
        SDL_UpdateTexture(screen_.get(), &area, screenImage().row(patch.y) + patch.x, ScreenSize.width * BytesPerPixel);
    }
    const SDL_Rect picture = toSdl(picture_);
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), screen_.get(), nullptr, &picture);
    SDL_RenderPresent(renderer_.get());
}

void HostWindow::presentOnSurface(const std::vector<Rect>& patches)
{
    if (!surface_ || patches.empty())
        return;
    // SDL only reads the screen's pixels.
    const Owned<SDL_Surface> screen(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Image::Pixel*>(screenImage().row(0)), ScreenSize.width, ScreenSize.height, 8 * BytesPerPixel,
        ScreenSize.width * BytesPerPixel, SDL_PIXELFORMAT_RGB888));
    // Pixels are stretched only into the screen's own format; on any other display they are converted, unsmoothed.
    const bool isSameFormat = surface_->format->format == SDL_PIXELFORMAT_RGB888;
    std::vector<SDL_Rect> shown;
    if (isWhole()) {
        // Each patch covers whole pixels of the window, so only those are drawn and sent.
        const int factor = this->factor();
        for (const Rect patch : patches) {
            SDL_Rect from = toSdl(patch);
            SDL_Rect to{picture_.x + patch.x * factor, picture_.y + patch.y * factor, patch.width * factor,
                        patch.height * factor};
            if (factor == 1)
                SDL_BlitSurface(screen.get(), &from, surface_, &to);
            else if (isSameFormat)
                SDL_SoftStretch(screen.get(), &from, surface_, &to);
            else
                SDL_BlitScaled(screen.get(), &from, surface_, &to);
            shown.push_back(to);
        }
    } else if (isSameFormat) {
        // A smoothed pixel mixes its neighbours, so a patch shows a little beyond its own pixels.
        auto* const picture = reinterpret_cast<Image::Pixel*>(static_cast<Uint8*>(surface_->pixels) +
                                                              std::ptrdiff_t{picture_.y} * surface_->pitch) +
                              picture_.x;
        for (const Rect patch : patches) {
            const Rect part = smoothing_.shownBy(patch);
            smoothing_.draw(screenImage(), part, picture, surface_->pitch / BytesPerPixel);
            shown.push_back(toSdl(part.moved({picture_.x, picture_.y})));
        }
    } else {
        SDL_Rect to = toSdl(picture_);
        SDL_BlitScaled(screen.get(), nullptr, surface_, &to);
        shown.push_back(to);
    }
    // Once the screen is drawn whole, as when the window is new or uncovered, the bars beside it are sent too.
    if (std::ranges::find(patches, Rect::of(ScreenSize)) != patches.end())
        shown = {{0, 0, surfaceSize_.width, surfaceSize_.height}};
    SDL_UpdateWindowSurfaceRects(window_.get(), shown.data(), static_cast<int>(shown.size()));
}

int HostWindow::refreshPeriodMs() const
{
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    const int rate = mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
    return (1000 + rate - 1) / rate;
}

Point HostWindow::toScreen(Point point) const
{
    Size size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    const Rect picture = screenFittedInto(size);
    return {(point.x - picture.x) * ScreenSize.width / picture.width,
            (point.y - picture.y) * ScreenSize.height / picture.height};
}

void HostWindow::dress(const std::string& title, const Image& icon)
{
    SDL_SetWindowTitle(window_.get(), toUtf8(title).c_str());
    if (Image pixels = icon; !pixels.empty())
        SDL_SetWindowIcon(window_.get(), surfaceOver(pixels).get());
}

Owned<SDL_Cursor> HostWindow::makeCursor(Cursor cursor) const
{
    const CursorShape* shape = shapeOf(cursor);
    if (!shape)
        return Owned<SDL_Cursor>(SDL_CreateSystemCursor(systemCursorFor(cursor)));
    const int factor = this->factor();
    Image image = shape->image.scaled({shape->image.width() * factor, shape->image.height() * factor});
    return Owned<SDL_Cursor>(
        SDL_CreateColorCursor(surfaceOver(image).get(), shape->hotSpot.x * factor, shape->hotSpot.y * factor));
}

void HostWindow::showCursor(Cursor cursor)
{
    cursor_ = cursor;
    Owned<SDL_Cursor>& made = cursors_[cursor];
    if (!made)
        made = makeCursor(cursor);
    SDL_SetCursor(made.get());
    SDL_ShowCursor(cursor == Cursor::None ? SDL_DISABLE : SDL_ENABLE);
}

void HostWindow::toggleFullScreen()
{
    const bool isFull = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window_.get(), isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void HostWindow::comeForward()
{
    if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED)
        SDL_RestoreWindow(window_.get());
    SDL_RaiseWindow(window_.get());
}

} // namespace platform::sdl
