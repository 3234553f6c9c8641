#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/RunStatic.h"

namespace engine {

// Plays clips without a sound device: a clip plays for its length of real time (the time scale does
// not speed sound up), or until stopped when looping. Each play is written to a run-wide record.
// Playing on a switched-off source or inactive object is refused; switching it off stops it, and
// switching it on plays the clip again when playOnAwake is set.
class AudioSource : public BehaviourOf<AudioSource> {
public:
    struct Played {
        std::string object;
        std::string clip;
        bool oneShot = false;
        float volume = 1.0f;
        bool muted = false;
        float time = 0.0f;  // unscaled seconds since the run began
    };
    static constexpr size_t kRecordLimit = 10000;
    // One voice that sounds now, as a sound device mixes it.
    struct SoundingVoice {
        std::shared_ptr<AudioClip> clip;
        double seconds = 0;   // how far into the clip (a loop's position wraps at the clip's length)
        float volume = 1.0f;  // the source's volume, times a one-shot's scale; 0 while the source is muted
        bool loop = false;
    };

    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    bool mute = false;
    bool loop = false;
    bool playOnAwake = true;

    AudioSource() = default;
    // A copy takes the settings, not what is playing.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    // Starts the clip from its beginning (also from a pause).
    void Play();
    // Ends the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip over whatever plays; only Stop ends it early.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);

    bool isPlaying() const;
    // Seconds into the clip; 0 when nothing plays.
    float time() const;
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;

    static const std::deque<Played>& PlayRecord() { return record_.get(); }
    static void ClearPlayRecord() { record_.get().clear(); }
    static int PlayCount(std::string_view clipName);
    // Every voice of the run's sources that sounds now (paused ones do not), in the order the sources
    // first played.
    static std::vector<SoundingVoice> SoundingVoices();

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        int64_t offsetUs = 0;     // position when it (re)started or paused
        int64_t startedAtUs = 0;  // unscaled clock at that moment
        float volumeScale = 1.0f;
    };

    static int64_t Now();
    int64_t PositionOf(const Voice& voice) const;
    bool Sounding(const Voice& voice, bool loops) const;
    bool CanPlay(const char* operation) const;
    void Record(const AudioClip& played, bool oneShot, float playedVolume);
    void Voiced();
    void Unvoiced();

    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
    bool paused_ = false;

    static inline RunStatic<std::deque<Played>> record_;
    static inline RunStatic<std::vector<AudioSource*>> voiced_;  // sources that hold a voice
};

}  // namespace engine
