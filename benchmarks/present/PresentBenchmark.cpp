/// What the layer adds to SDL's own cost of showing a frame, and what an idle desktop costs. It needs a display:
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

/// Uploads the whole screen and presents it, smoothed where it is scaled, as a program with no layer would.
class BareWindow {
public:
    explicit BareWindow(Size size)
        : window_(SDL_CreateWindow("Bare", 0, 0, size.width, size.height, 0)),
          renderer_(SDL_CreateRenderer(window_.get(), -1, 0)),
          texture_(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                     ScreenSize.width, ScreenSize.height))
    {
        SDL_SetTextureScaleMode(texture_.get(), size == ScreenSize ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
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

template <class Work>
double secondsFor(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The two take turns frame by frame, so that a busy machine slows both alike.
void frameAgainstBareSdl(benchmark::State& state)
{
    SDL_Init(SDL_INIT_VIDEO);
    {
        BareWindow bare(hostSize(state));
        sdl::HostWindow host(hostSize(state));
        const Window stadium = openStadium();
        Bitmap view(ViewSize);
        view.colors() = Palette::screen().colors();
        host.present();
        bare.present();

        double layerTime = 0;
        double bareTime = 0;
        for (auto _ : state) {
            layerTime += secondsFor([&] {
                Canvas(stadium).through(&Palette::screen()).draw(view, {});
                host.present();
            });
            bareTime += secondsFor([&] { bare.present(); });
        }
        state.counters["ratio"] = layerTime / bareTime;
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
