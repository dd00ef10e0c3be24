#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Owned.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;

using Chunk = std::shared_ptr<Mix_Chunk>;

SDL_RWops* reader(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// The decoder plays an MP3 that is cut short without complaint, but its first frame says how long it should
/// be.
bool isCutShort(const std::string& bytes) {
    constexpr std::size_t kTagWithin = 40;
    constexpr std::size_t kLengthAfterTag = 12;
    const std::string_view start{bytes.data(), std::min(bytes.size(), kTagWithin)};
    const std::size_t tag = std::min(start.find("Info"), start.find("Xing"));
    Uint32 length = 0;
    if (tag == std::string_view::npos || bytes.size() < tag + kLengthAfterTag + sizeof length) return false;
    std::memcpy(&length, &bytes[tag + kLengthAfterTag], sizeof length);
    return bytes.size() < SDL_SwapBE32(length);
}

std::optional<std::string> readSound(const std::string& file) {
    std::optional<std::string> bytes = files().read(file);
    if (!bytes || !isCutShort(*bytes)) return bytes;
    files().reportBad(file, "is cut short");
    return std::nullopt;
}

int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

}  // namespace

struct Audio::Mixer {
    struct Channel {
        SoundId id = 0;
        std::string file;
        Chunk chunk;
    };

    std::map<std::string, Chunk> decoded;
    std::array<Channel, kChannels> channels;
    std::string musicBytes;  // streamed from while the music plays
    Owned<Mix_Music, Mix_FreeMusic> music;

    Chunk load(const std::string& file) {
        const auto [entry, isNew] = decoded.try_emplace(file);
        const std::optional<std::string> bytes = isNew ? readSound(file) : std::nullopt;
        if (!bytes) return entry->second;
        if (Mix_Chunk* chunk = Mix_LoadWAV_RW(reader(*bytes), 1)) {
            entry->second = Chunk{chunk, Mix_FreeChunk};
        } else {
            files().reportBad(file, "is not a sound");
        }
        return entry->second;
    }

    /// The idle channel that has rested longest, or else the one with the oldest sound.
    int freeChannel() const {
        const auto claim = [this](int channel) {
            return std::pair{Mix_Playing(channel), channels[channel].id};
        };
        int best = 0;
        for (int channel = 1; channel < kChannels; ++channel) {
            if (claim(channel) < claim(best)) best = channel;
        }
        return best;
    }

    void stop(int channel) {
        Mix_HaltChannel(channel);
        if (channels[channel].id) observer().effectStopped(channels[channel].file);
        channels[channel] = {};
    }
};

Audio::Audio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) == 0) {
            Mix_AllocateChannels(kChannels);
            mixer_ = std::make_unique<Mixer>();
            setMusicVolume(1);
            return;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    logInfo(format("no sound: %s", SDL_GetError()));
}

Audio::~Audio() {
    if (!mixer_) return;
    mixer_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundId Audio::playEffect(const std::string& file, bool loop) {
    const Chunk chunk = mixer_ && !file.empty() ? mixer_->load(file) : nullptr;
    if (!chunk) return 0;
    const int channel = mixer_->freeChannel();
    Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0);
    mixer_->channels[channel] = {++lastId_, file, chunk};
    observer().effectPlayed(file);
    return lastId_;
}

void Audio::stopEffect(SoundId id) {
    for (int channel = 0; mixer_ && id && channel < kChannels; ++channel) {
        if (mixer_->channels[channel].id == id) mixer_->stop(channel);
    }
}

void Audio::stopAllEffects() {
    for (int channel = 0; mixer_ && channel < kChannels; ++channel) mixer_->stop(channel);
}

void Audio::pauseAllEffects() {
    if (mixer_) Mix_Pause(-1);
}

void Audio::resumeAllEffects() {
    if (mixer_) Mix_Resume(-1);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    if (mixer_) Mix_Volume(-1, mixerVolume(volume));
}

void Audio::playMusic(const std::string& file) {
    if (!mixer_) return;
    mixer_->music.reset();
    mixer_->musicBytes = readSound(file).value_or("");
    mixer_->music.reset(Mix_LoadMUS_RW(reader(mixer_->musicBytes), 1));
    if (mixer_->music && Mix_PlayMusic(mixer_->music.get(), -1) == 0) {
        observer().musicPlayed(file);
    } else {
        files().reportBad(file, "is not a sound");
    }
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = volume;
    if (mixer_) Mix_VolumeMusic(mixerVolume(volume));
}

void Audio::dropUnused() {
    if (!mixer_) return;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (!Mix_Playing(channel)) mixer_->channels[channel].chunk.reset();
    }
    std::erase_if(mixer_->decoded, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

}  // namespace engine
