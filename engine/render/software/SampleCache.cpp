/*
 * Keeps filtered pixels and column taps between frames, and drops them by age and memory budget.
 * Find and Columns create entries on demand while Kept only looks one up; all three stamp the
 * entry with the current frame number under the mutex. NextFrame advances that number and removes
 * stale entries without locking, so no thread may be drawing from the cache meanwhile.
 */
#include "engine/render/software/SampleCache.h"

#include <bit>

namespace engine {

size_t SampleCache::KeyHash::operator()(const Key& key) const {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(key.content);
    mix(key.repeat);
    for (int64_t v : {key.left, key.right, key.bottom, key.top}) mix(static_cast<uint64_t>(v));
    for (float v : {key.uLeft, key.uRight, key.vBottom, key.vTop}) mix(std::bit_cast<uint32_t>(v));
    mix(static_cast<uint64_t>(key.frameWidth) << 32 | static_cast<uint32_t>(key.frameHeight));
    return static_cast<size_t>(h);
}

size_t SampleCache::ColumnsKeyHash::operator()(const ColumnsKey& key) const {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(static_cast<uint64_t>(key.textureWidth) << 1 | (key.repeat ? 1 : 0));
    for (int64_t v : {key.left, key.right}) mix(static_cast<uint64_t>(v));
    for (float v : {key.uLeft, key.uRight}) mix(std::bit_cast<uint32_t>(v));
    mix(static_cast<uint64_t>(key.frameWidth));
    return static_cast<size_t>(h);
}

size_t SampleCache::Bytes(const KeptSamples& samples) {
    const size_t width = static_cast<size_t>(samples.columns.width), height = static_cast<size_t>(samples.height);
    // Counts the pixels, two ints and a weight per column, and a state byte per row: with 4-byte
    // ints, 100 by 50 pixels take 20000 + 1200 + 50 = 21250 bytes.
    return width * height * sizeof(uint32_t) + width * (2 * sizeof(int) + sizeof(uint32_t)) + height;
}

void SampleCache::NextFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry last used in frame 10 survives through frame 18 and goes when frame 19 starts,
        // since 19 - 10 exceeds 8.
        if (frame_ - it->second.lastUsed > kMaxAge) {
            if (it->second.samples) bytes_ -= Bytes(*it->second.samples);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(columns_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > kMaxAge; });
}

bool SampleCache::MakeRoom(size_t more) {
    if (more > kBudgetBytes) return false;
    while (bytes_ + more > kBudgetBytes) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            // Bands of this frame may be drawing from entries used in it.
            if (it->second.samples && it->second.lastUsed < frame_ &&
                (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        if (oldest == entries_.end()) return false;
        bytes_ -= Bytes(*oldest->second.samples);
        oldest->second.samples.reset();
        oldest->second.decided = false;
        // The entry stays in the map but counts as first seen now, so Find returns null for the
        // rest of this frame and may set it up again later.
        oldest->second.firstSeen = frame_;
    }
    return true;
}

KeptSamples* SampleCache::Kept(const Key& key) {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastUsed = frame_;
    return it->second.samples.get();
}

const ColumnTaps& SampleCache::Columns(const ColumnsKey& key, const std::function<void(ColumnTaps&)>& setUp) {
    std::lock_guard lock(mutex_);
    ColumnsEntry& entry = columns_[key];
    entry.lastUsed = frame_;
    if (!entry.taps) {
        entry.taps = std::make_unique<ColumnTaps>();
        // Runs with the mutex held, so `setUp` must not call back into the cache; other threads
        // wait and then find finished taps.
        setUp(*entry.taps);
    }
    return *entry.taps;
}

KeptSamples* SampleCache::Find(const Key& key, const std::function<bool(KeptSamples&)>& setUp) {
    std::lock_guard lock(mutex_);
    auto [it, added] = entries_.try_emplace(key);
    Entry& entry = it->second;
    entry.lastUsed = frame_;
    if (added) entry.firstSeen = frame_;
    if (entry.decided || entry.firstSeen == frame_) return entry.samples.get();
    // Set before the outcome is known, so a picture that is turned down or does not fit is not
    // tried again while its entry lives.
    entry.decided = true;
    auto samples = std::make_unique<KeptSamples>();
    if (!setUp(*samples) || !MakeRoom(Bytes(*samples))) return nullptr;
    const size_t count = static_cast<size_t>(samples->columns.width) * static_cast<size_t>(samples->height);
    // The pixels start uninitialised, so a row may be read only once its state is no longer
    // Unfilled.
    samples->pixels = std::make_unique_for_overwrite<uint32_t[]>(count);
    samples->rows.assign(static_cast<size_t>(samples->height), KeptSamples::Row::Unfilled);
    bytes_ += Bytes(*samples);
    entry.samples = std::move(samples);
    return entry.samples.get();
}

}  // namespace engine
