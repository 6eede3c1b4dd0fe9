/// What the layer adds to the cheapest way that SDL has of showing a frame on this machine, and what an idle desktop
/// costs. Each is the processor time of the whole program, so that a graphics driver's threads count too. It needs a
/// display:
///
///     xvfb-run -a -s '-screen 0 1920x1200x24' build/benchmarks/PresentBenchmark

#include "platform/Clock.h"
#include "platform/System.h"
#include "platform/drawing/Palette.h"
#include "platform/sdl/HostWindow.h"
#include "platform/windows/MessageLoop.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <ratio>

namespace {

using namespace platform;
using sdl::Owned;

constexpr Size ViewSize{640, 400};

Window openStadium()
{
    constexpr Style Framed = Style::Child | Style::Visible | Style::Caption;
    registerClass({"Plain"});
    const Window desktop = Window::create({"Plain", "Desktop", Style::Desktop | Style::Visible});
    return Window::create(
        {"Plain", "Stadium", Framed, framed(Rect::of(ScreenSize).centered(ViewSize), Framed), desktop});
}

/// The host window's size for a benchmark's argument, its height.
Size hostSize(const benchmark::State& state)
{
    const int height = static_cast<int>(state.range(0));
    return {height * ScreenSize.width / ScreenSize.height, height};
}

bool isWholeFactor(Size size)
{
    return size.width % ScreenSize.width == 0 && size.width / ScreenSize.width == size.height / ScreenSize.height;
}

/// Uploads the whole screen and presents it through SDL's renderer, smoothed where it is scaled, as a program with no
/// layer would.
class RenderedWindow {
public:
    explicit RenderedWindow(Size size)
        : window_(SDL_CreateWindow("Bare", 0, 0, size.width, size.height, 0)),
          renderer_(SDL_CreateRenderer(window_.get(), -1, 0)),
          texture_(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                     ScreenSize.width, ScreenSize.height))
    {
        SDL_SetTextureScaleMode(texture_.get(), isWholeFactor(size) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }

    void present()
    {
        SDL_UpdateTexture(texture_.get(), nullptr, screen_.row(0), ScreenSize.width * sizeof(Image::Pixel));
        SDL_RenderClear(renderer_.get());
        SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer_.get());
    }

private:
    Owned<SDL_Window> window_;
    Owned<SDL_Renderer> renderer_;
    Owned<SDL_Texture> texture_;
    Image screen_{ScreenSize, White};
};

/// Stretches the whole screen into the window's own surface, smoothed where it is scaled, and sends that.
class SurfaceWindow {
public:
    explicit SurfaceWindow(Size size)
        : window_(SDL_CreateWindow("Bare surface", 0, 0, size.width, size.height, 0)),
          screen_(SDL_CreateRGBSurfaceWithFormat(0, ScreenSize.width, ScreenSize.height, 32, SDL_PIXELFORMAT_RGB888)),
          isWhole_(isWholeFactor(size))
    {
        SDL_FillRect(screen_.get(), nullptr, SDL_MapRGB(screen_->format, 255, 255, 255));
    }

    void present()
    {
        SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
        if (surface->w == ScreenSize.width)
            SDL_BlitSurface(screen_.get(), nullptr, surface, nullptr);
        else if (isWhole_)
            SDL_SoftStretch(screen_.get(), nullptr, surface, nullptr);
        else
            SDL_SoftStretchLinear(screen_.get(), nullptr, surface, nullptr);
        SDL_UpdateWindowSurface(window_.get());
    }

private:
    Owned<SDL_Window> window_;
    Owned<SDL_Surface> screen_;
    bool isWhole_;
};

template <class Work>
double secondsFor(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The processor time of all the program's threads.
template <class Work>
double processorSecondsFor(Work work)
{
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / std::nano::den;
    };
    const double start = now();
    work();
    return now() - start;
}

/// The three take turns frame by frame, so that a busy machine slows them alike. `ratio` is the layer's time against
/// the cheaper of SDL's two ways; `rendered` is what the renderer costs against the window's surface.
void frameAgainstBareSdl(benchmark::State& state)
{
    SDL_Init(SDL_INIT_VIDEO);
    {
        RenderedWindow rendered(hostSize(state));
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SurfaceWindow surface(hostSize(state));
        sdl::HostWindow host(hostSize(state));
        const Window stadium = openStadium();
        Bitmap view(ViewSize);
        view.colors() = Palette::screen().colors();
        host.present();
        rendered.present();
        surface.present();

        double layerTime = 0;
        double renderedTime = 0;
        double surfaceTime = 0;
        for (auto _ : state) {
            layerTime += processorSecondsFor([&] {
                Canvas(stadium).through(&Palette::screen()).draw(view, {});
                host.present();
            });
            renderedTime += processorSecondsFor([&] { rendered.present(); });
            surfaceTime += processorSecondsFor([&] { surface.present(); });
        }
        state.counters["ratio"] = layerTime / std::min(renderedTime, surfaceTime);
        state.counters["rendered"] = renderedTime / surfaceTime;
        stadium.root().destroy();
    }
    SDL_Quit();
}
BENCHMARK(frameAgainstBareSdl)->Arg(768)->Arg(1080)->Iterations(150)->Unit(benchmark::kMillisecond);

void idleDesktop(benchmark::State& state)
{
    if (const auto problem = startDisplay())
        return state.SkipWithError(problem->c_str());
    const Window desktop = openStadium().root();
    dispatchPending();
    Clock::sleep(1000);
    dispatchPending();
    desktop.addFilter([](const Message& message) { return message.match([](const msg::Timer&) { postQuit(0); }); });
    for (auto _ : state) {
        const std::clock_t start = std::clock();
        desktop.setTimer(1, 3000);
        const double seconds = secondsFor(runMessageLoop);
        state.counters["percentOfCore"] = 100.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / seconds;
    }
    desktop.destroy();
    stopDisplay();
}
BENCHMARK(idleDesktop)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
