/*
 * Tracks playing clips by arithmetic on the unscaled clock. A voice stores an offset and the clock
 * value it was taken at, and its position follows from both. Play replaces the main voice,
 * PlayOneShot adds voices beside it, and Stop clears both kinds. Sources holding voices are listed
 * in a run-wide vector of raw pointers, which SoundingVoices reads for the mix, so a source takes
 * itself out when it stops or is destroyed.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Time.h"

namespace engine {

AudioSource::AudioSource(const AudioSource& other)
    : BehaviourOf<AudioSource>(other),
      clip(other.clip),
      volume(other.volume),
      mute(other.mute),
      loop(other.loop),
      playOnAwake(other.playOnAwake) {}

AudioSource::~AudioSource() { Unvoiced(); }

void AudioSource::Voiced() {
    std::vector<AudioSource*>& voiced = voiced_.get();
    // The search keeps a source from being listed twice, which would put its voices in the mix
    // twice.
    if (std::find(voiced.begin(), voiced.end(), this) == voiced.end()) voiced.push_back(this);
}

void AudioSource::Unvoiced() { std::erase(voiced_.get(), this); }

int64_t AudioSource::Now() { return Engine::Current().time().unscaledTimeUs; }

// Microseconds into the clip, neither wrapped nor capped: a voice with offset 3000000 that
// restarted at clock 9000000 is at 4000000 when the clock reads 10000000. While paused the offset
// alone is the position.
int64_t AudioSource::PositionOf(const Voice& voice) const {
    return paused_ ? voice.offsetUs : voice.offsetUs + (Now() - voice.startedAtUs);
}

bool AudioSource::Sounding(const Voice& voice, bool loops) const {
    return loops || PositionOf(voice) < SecondsToMicros(voice.clip->length());
}

bool AudioSource::CanPlay(const char* operation) const {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning(Concat("AudioSource on \"", gameObject() ? name() : std::string(), "\": ", operation,
                             " refused while the source is switched off"));
    return false;
}

void AudioSource::Record(const AudioClip& played, bool oneShot, float playedVolume) {
    std::deque<Played>& record = record_.get();
    // The oldest entry makes room at the limit, so PlayCount counts just the plays still held.
    if (record.size() >= kRecordLimit) record.pop_front();
    record.push_back(
        {name(), played.name, oneShot, playedVolume, mute, static_cast<float>(static_cast<double>(Now()) / 1.0e6)});
}

void AudioSource::Play() {
    if (!clip || !CanPlay("Play")) return;
    main_ = Voice{clip, 0, Now()};
    paused_ = false;
    Voiced();
    Record(*clip, false, volume);
}

void AudioSource::Stop() {
    main_.reset();
    oneShots_.clear();
    paused_ = false;
    Unvoiced();
}

void AudioSource::Pause() {
    if (paused_) return;
    // PositionOf must run before paused_ is set, as it returns the old offset once the flag is on.
    auto freeze = [this](Voice& v) { v.offsetUs = PositionOf(v); };
    if (main_) freeze(*main_);
    for (Voice& v : oneShots_) freeze(v);
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    const int64_t now = Now();
    // Counting from now on leaves the paused time out of the position.
    if (main_) main_->startedAtUs = now;
    for (Voice& v : oneShots_) v.startedAtUs = now;
    paused_ = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        Debug::LogWarning(Concat("AudioSource on \"", name(), "\": PlayOneShot without a clip"));
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    // Finished one-shots are dropped here, when the next one comes, so the list does not grow with
    // each sound.
    std::erase_if(oneShots_, [this](const Voice& v) { return !Sounding(v, false); });
    // Recorded before the push below moves the clip pointer away.
    Record(*oneShot, true, volume * volumeScale);
    oneShots_.push_back({std::move(oneShot), 0, Now(), volumeScale});
    Voiced();
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    if (main_ && Sounding(*main_, loop)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [this](const Voice& v) { return Sounding(v, false); });
}

float AudioSource::time() const {
    if (!main_) return 0.0f;
    const int64_t length = SecondsToMicros(main_->clip->length());
    const int64_t position = PositionOf(*main_);
    // A zero length must leave before the modulo. When looping, position 5 s in a 2 s clip reads 1
    // s.
    if (length <= 0) return 0.0f;
    if (loop) return static_cast<float>(static_cast<double>(position % length) / 1.0e6);
    return position < length ? static_cast<float>(static_cast<double>(position) / 1.0e6) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (!main_) return;
    main_->offsetUs = std::min(SecondsToMicros(seconds), SecondsToMicros(main_->clip->length()));
    main_->startedAtUs = Now();
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

int AudioSource::PlayCount(std::string_view clipName) {
    return static_cast<int>(
        std::count_if(record_.get().begin(), record_.get().end(), [&](const Played& p) { return p.clip == clipName; }));
}

std::vector<AudioSource::SoundingVoice> AudioSource::SoundingVoices() {
    std::vector<SoundingVoice> voices;
    for (const AudioSource* source : voiced_.get()) {
        if (source->paused_) continue;
        const float volume = source->mute ? 0.0f : source->volume;
        auto seconds = [source](const Voice& v) { return static_cast<double>(source->PositionOf(v)) / 1.0e6; };
        // An ended voice may still be stored, so it is tested against the clock.
        if (source->main_ && source->Sounding(*source->main_, source->loop)) {
            const double length = source->main_->clip->length();
            double at = seconds(*source->main_);
            if (source->loop && length > 0) at = std::fmod(at, length);
            voices.push_back({source->main_->clip, at, volume, source->loop});
        }
        for (const Voice& v : source->oneShots_)
            if (source->Sounding(v, false)) voices.push_back({v.clip, seconds(v), volume * v.volumeScale, false});
    }
    return voices;
}

}  // namespace engine
