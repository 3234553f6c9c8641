#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace engine {

// Per frame column of a picture as the frame shows it: the two texels that bilinear filtering blends,
// counted from the texture column `first`, and the weight of the right one.
struct ColumnTaps {
    int x0 = 0, width = 0;           // the frame columns covered
    std::vector<int> lefts, rights;  // from `first`
    std::vector<uint32_t> weights;
    int first = 0, last = -1;  // the texture columns used
    bool rowsFirst = false;    // how the columns are filtered (see Raster.cpp)
};

// The filtered samples of a picture as the frame shows them, one per frame pixel, with the texel
// columns that each frame column blends.
struct KeptSamples {
    // What a row holds.
    enum class Row : uint8_t { Unfilled, Mixed, Opaque, Transparent };

    ColumnTaps columns;                  // the frame columns covered
    int y0 = 0, height = 0;              // and rows
    std::unique_ptr<uint32_t[]> pixels;  // columns.width × height, a row filled when first drawn
    std::vector<Row> rows;               // per row

    uint32_t* row(int y) { return pixels.get() + static_cast<size_t>(y - y0) * static_cast<size_t>(columns.width); }
};

// Filtered art (above all backgrounds drawn at a quarter of the screen's size and shown full screen)
// kept as its frame pixels between frames, so that art which stays where it is costs a 1:1 blend
// instead of being filtered again each frame. A picture is kept from the second frame that shows it
// unchanged, so art that moves or changes every frame never pays for a copy. Entries that go unused for
// a few frames are dropped, and the oldest go first when the memory budget is reached. The column taps
// of a picture are kept from its first draw, so that the bands of a frame and the frames after it work
// them out once: they depend on where the picture lies across the frame alone.
class SampleCache {
public:
    static constexpr size_t kBudgetBytes = size_t{96} << 20;
    static constexpr uint64_t kMaxAge = 8;  // frames

    // Everything the samples depend on.
    struct Key {
        uint64_t content = 0;  // the texture's content id
        bool repeat = false;
        int64_t left = 0, right = 0, bottom = 0, top = 0;  // the snapped edges
        float uLeft = 0, uRight = 0, vBottom = 0, vTop = 0;
        int frameWidth = 0, frameHeight = 0;
        bool operator==(const Key&) const = default;
    };

    // Starts a frame; not while one is being drawn.
    void NextFrame();

    // The kept samples for the key, or null. On the frame that first asks for a key nothing is kept; on
    // a later frame `setUp` fills in the columns and sizes the pixels, once, and tells whether the
    // picture is worth keeping. Bands drawn on several threads may ask at once; each band fills only
    // its own rows.
    KeptSamples* Find(const Key& key, const std::function<bool(KeptSamples&)>& setUp);
    // The same for samples kept already; keeps none.
    KeptSamples* Kept(const Key& key);

    // What column taps depend on.
    struct ColumnsKey {
        int textureWidth = 0;
        bool repeat = false;
        int64_t left = 0, right = 0;  // the snapped edges
        float uLeft = 0, uRight = 0;
        int frameWidth = 0;
        bool operator==(const ColumnsKey&) const = default;
    };
    // The column taps for the key, which `setUp` fills in on the first call. They stay as they are until
    // a NextFrame drops them.
    const ColumnTaps& Columns(const ColumnsKey& key, const std::function<void(ColumnTaps&)>& setUp);

    size_t bytes() const { return bytes_; }

private:
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct ColumnsKeyHash {
        size_t operator()(const ColumnsKey& key) const;
    };
    struct Entry {
        uint64_t firstSeen = 0, lastUsed = 0;
        bool decided = false;  // set up, or found not worth keeping
        std::unique_ptr<KeptSamples> samples;
    };
    struct ColumnsEntry {
        uint64_t lastUsed = 0;
        std::unique_ptr<ColumnTaps> taps;
    };
    static size_t Bytes(const KeptSamples& samples);
    // Drops the least recently used entries not used in this frame until `more` bytes fit the budget.
    bool MakeRoom(size_t more);

    std::mutex mutex_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::unordered_map<ColumnsKey, ColumnsEntry, ColumnsKeyHash> columns_;
    uint64_t frame_ = 1;
    size_t bytes_ = 0;
};

}  // namespace engine
