/// The machine's audio device, whose thread draws on the Mixer.

#include "platform/audio/Mixer.h"

#include <SDL.h>

namespace platform {
namespace {

/// 23 ms: the crack of the bat is heard within the frame that shows it.
constexpr Uint16 BufferFrames = 1024;

SDL_AudioDeviceID device = 0;

} // namespace

bool Mixer::openDevice()
{
    if (device != 0)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;

    SDL_AudioSpec wanted{};
    wanted.freq = Rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = BufferFrames;
    wanted.callback = [](void*, Uint8* stream, int size) {
        mix({reinterpret_cast<StereoFrame*>(stream), static_cast<std::size_t>(size) / sizeof(StereoFrame)});
    };
    device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    setDrivenByDevice(true);
    SDL_PauseAudioDevice(device, SDL_FALSE);
    return true;
}

void Mixer::closeDevice()
{
    if (device == 0)
        return;
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device = 0;
    setDrivenByDevice(false);
}

} // namespace platform
