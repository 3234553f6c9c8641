/*
 * Encodes frames and textures to PNG bytes and checks them in two ways: by decoding them with Png
 * and comparing pixels, and by reading them with zlib and stb_image directly. The frames come from
 * fixed arithmetic or a fixed seed, so a test can build the same frame again as its expected
 * value. Refused input and failed writes must also leave a message in the Debug record, which is
 * cleared before it is searched.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <utility>

#include <stb_image.h>
#include <zlib.h>

#include "engine/platform/Debug.h"
#include "engine/render/software/Png.h"
#include "tests/support/OnOneCore.h"

using namespace engine;

namespace {

// Red grows with x and green with y, so a shifted or flipped picture compares unequal, and alpha
// falls with x so that losing it shows too. Pixel (2, 1) is (40, 30, 99, 253).
FrameBuffer Gradient(int w, int h) {
    FrameBuffer frame(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            frame.SetPixel(
                x, y,
                Color32(static_cast<uint8_t>(x * 20), static_cast<uint8_t>(y * 30), 99, static_cast<uint8_t>(255 - x)));
    return frame;
}

FrameBuffer Noise(int w, int h) {
    std::mt19937 random(5);
    FrameBuffer frame(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t bits = random();
            frame.SetPixel(x, y,
                           Color32(static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8),
                                   static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 24)));
        }
    return frame;
}

// PNG stores numbers with the highest byte first: 00 00 01 02 reads as 258. Without the casts, a
// first byte of 128 or more would be shifted into the sign bit of an int.
uint32_t ReadUint32(const uint8_t* at) {
    return static_cast<uint32_t>(at[0]) << 24 | static_cast<uint32_t>(at[1]) << 16 | static_cast<uint32_t>(at[2]) << 8 |
           at[3];
}

}  // namespace

TEST(PngTest, EncodedFrameDecodesToTheSamePixels) {
    FrameBuffer frame = Gradient(7, 5);
    std::vector<uint8_t> png = Png::Encode(frame);
    ASSERT_FALSE(png.empty());
    std::shared_ptr<Texture2D> tex = Png::Decode(png, "shot");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->name(), "shot");
    EXPECT_EQ(tex->width(), 7);
    EXPECT_EQ(tex->height(), 5);
    EXPECT_EQ(tex->GetPixels32(), frame.pixels());
    EXPECT_EQ(tex->uploaded(), frame.pixels());  // decoded pictures are ready to draw
}

TEST(PngTest, LargeNoisyAndOddSizedFramesDecodeToTheSamePixels) {
    // Noise packs badly, so the packed rows come near the room kept for them; odd widths leave a row's
    // tail; a tall frame is packed in several parts.
    for (auto [w, h] : {std::pair{301, 299}, std::pair{1, 40}, std::pair{37, 1}, std::pair{64, 3000}}) {
        FrameBuffer frame = Noise(w, h);
        std::shared_ptr<Texture2D> tex = Png::Decode(Png::Encode(frame));
        ASSERT_NE(tex, nullptr) << w << "x" << h;
        EXPECT_EQ(tex->GetPixels32(), frame.pixels()) << w << "x" << h;
    }
}

TEST(PngTest, AFrameGivesTheSameBytesOnOneCoreAsOnAll) {
    const FrameBuffer frame = Noise(640, 480);
    const std::vector<uint8_t> onAll = Png::Encode(frame);
    EXPECT_EQ(Png::Encode(frame), onAll);
    std::vector<uint8_t> onOne;
    {
        // Lasts to the end of the block, so only the encoding inside it is held to one core. If
        // the pin failed, both runs could use the same cores and the comparison would prove
        // nothing.
        const OnOneCore pin;
        ASSERT_TRUE(pin.pinned());
        onOne = Png::Encode(frame);
    }
    EXPECT_EQ(onOne, onAll);
}

// The decoder we read pictures with skips the checksums, which stricter readers refuse a file for.
TEST(PngTest, ChunkChecksumsAndTheStreamsChecksumHold) {
    // A frame wider than any picture we read back is packed a row at a time.
    for (auto [w, h] : {std::pair{7, 5}, std::pair{64, 3000}, std::pair{640, 480}, std::pair{70000, 3}}) {
        const std::vector<uint8_t> png = Png::Encode(Noise(w, h));
        ASSERT_GT(png.size(), 8u);
        std::vector<uint8_t> stream;
        // Chunks start after the 8-byte signature. Each has a 4-byte length, a 4-byte type, its
        // data and a 4-byte checksum, so one with 13 bytes of data moves the position on by 25.
        for (size_t at = 8; at + 12 <= png.size();) {
            const uint32_t length = ReadUint32(&png[at]);
            ASSERT_LE(at + 12 + length, png.size());
            // The checksum covers the type and the data but not the length, hence 4 bytes more
            // than the data.
            const uLong crc = crc32(0, &png[at + 4], length + 4);
            EXPECT_EQ(ReadUint32(&png[at + 8 + length]), crc) << w << "x" << h;
            // The IDAT chunks hold one zlib stream cut into pieces, which must be joined in file
            // order before it can be inflated.
            if (std::memcmp(&png[at + 4], "IDAT", 4) == 0)
                stream.insert(stream.end(), &png[at + 8], &png[at + 8 + length]);
            at += 12 + length;
        }
        // Every row after its filter byte; inflating checks the stream's adler32.
        const size_t rowsSize = static_cast<size_t>(h) * (static_cast<size_t>(w) * 4 + 1);
        // The spare byte lets a stream that is one byte too long show as a wrong size. For 7 x 5
        // the rows take 5 * (7 * 4 + 1) = 145 bytes.
        std::vector<uint8_t> rows(rowsSize + 1);
        uLongf inflated = rows.size();
        EXPECT_EQ(uncompress(rows.data(), &inflated, stream.data(), stream.size()), Z_OK) << w << "x" << h;
        EXPECT_EQ(inflated, rowsSize) << w << "x" << h;
    }
}

TEST(PngTest, TheFileShowsThePictureUpright) {
    // Row 0 of a frame is the bottom one while a PNG begins with the top row, so the encoder has
    // to turn the rows over.
    FrameBuffer frame(2, 2, Color32(0, 0, 0, 255));
    frame.SetPixel(0, 1, Color32(255, 0, 0, 255));  // top left on screen
    std::vector<uint8_t> png = Png::Encode(frame);
    int w = 0, h = 0, n = 0;
    stbi_uc* pixels = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &n, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels[0], 255);  // the file's first pixel is the top-left one
    EXPECT_EQ(pixels[2 * 4], 0);
    stbi_image_free(pixels);
}

TEST(PngTest, TextureEncodesLikeAFrame) {
    Texture2D tex(3, 2, TextureFormat::RGBAFloat);
    tex.SetPixel(2, 1, Color::green());
    std::shared_ptr<Texture2D> back = Png::Decode(Png::Encode(tex));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetPixels32(), tex.GetPixels32());
}

TEST(PngTest, BytesThatAreNotAPictureAreRefused) {
    const std::string notPng = "this is a colouring page, honest";
    // The third input has the PNG signature but ends two bytes later, before a whole header could
    // be read.
    for (std::vector<uint8_t> bytes : {std::vector<uint8_t>(notPng.begin(), notPng.end()), std::vector<uint8_t>{},
                                       std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0}}) {
        Debug::ClearRecord();
        EXPECT_EQ(Png::Decode(bytes), nullptr);
        EXPECT_TRUE(Debug::Contains("Png: "));
    }
    Texture2D tex(2, 2);
    tex.SetPixel(0, 0, Color::red());
    // A refused load must leave the texture's old size and pixels in place.
    EXPECT_FALSE(Png::LoadInto(tex, std::vector<uint8_t>(notPng.begin(), notPng.end())));
    EXPECT_EQ(tex.width(), 2);
    EXPECT_EQ(tex.GetPixels32()[0], Color32(255, 0, 0, 255));
}

TEST(PngTest, LoadIntoReplacesSizeFormatAndPixels) {
    Texture2D tex(1, 1, TextureFormat::RGBAHalf);
    ASSERT_TRUE(Png::LoadInto(tex, Png::Encode(Gradient(4, 3))));
    EXPECT_EQ(tex.format(), TextureFormat::RGBA32);
    EXPECT_EQ(tex.GetPixels32(), Gradient(4, 3).pixels());
    EXPECT_EQ(tex.uploadCount(), 1);
}

TEST(PngTest, WriteCreatesAFileThatReadsBack) {
    std::filesystem::path path = std::filesystem::temp_directory_path() / "schoolday_png_test.png";
    ASSERT_TRUE(Png::Write(path.string(), Gradient(5, 4)));
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::shared_ptr<Texture2D> tex = Png::Decode(bytes);
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->GetPixels32(), Gradient(5, 4).pixels());
    std::filesystem::remove(path);

    Debug::ClearRecord();
    EXPECT_FALSE(Png::Write("/nonexistent-folder/x.png", Gradient(1, 1)));
    // The path is the one that worked above, so only the empty frame can be the cause here. The
    // two failures leave one message each.
    EXPECT_FALSE(Png::Write(path.string(), FrameBuffer()));
    EXPECT_EQ(Debug::Count("Png: "), 2u);
}
