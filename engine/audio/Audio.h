#pragma once

#include <memory>
#include <string>

namespace engine {

/// Names one playing of an effect; 0 is none. Stopping one that has ended is harmless.
using SoundId = unsigned;

/// Sound effects and one looping music track, by file name. With no sound card it stays silent. The engine
/// owns it.
class Audio {
public:
    Audio();
    ~Audio();

    /// An empty name plays nothing and is no error.
    SoundId playEffect(const std::string& file, bool loop = false);
    void stopEffect(SoundId id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    float effectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

    /// Replaces the track that is playing.
    void playMusic(const std::string& file);
    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume);

    /// Forgets the decoded effects that are not playing.
    void dropUnused();

private:
    struct Mixer;

    std::unique_ptr<Mixer> mixer_;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
    SoundId lastId_ = 0;
};

Audio& audio();

}  // namespace engine
