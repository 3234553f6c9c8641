/*
 * Pins down how Texture2D stores, converts and publishes pixels, without starting the engine.
 * Writes go to the texture's own pixels, while drawing sees a separate uploaded copy in bytes that
 * Apply or an upload call refreshes; several tests check both sides after a change. Wrong sizes
 * and lists are refused with a log line, so the fixture empties the Debug record before each test
 * and the tests can count messages. ReadPixels is fed from a FrameBuffer filled by hand, passed
 * directly or set as the last rendered one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <set>

#include "engine/platform/Debug.h"
#include "engine/render/Texture2D.h"
#include "engine/render/software/FrameBuffer.h"

using namespace engine;

namespace {

class TextureTest : public ::testing::Test {
protected:
    void SetUp() override { Debug::ClearRecord(); }
};

// Gives 256 RGBA pixels in which each channel runs through the 256 byte values. The channels are
// 64 apart, pixel 0 being 0, 64, 128, 192, so a swap of channels would show.
std::vector<uint8_t> EveryByteValue() {
    std::vector<uint8_t> raw(256 * 4);
    for (int i = 0; i < 256; ++i)
        for (int k = 0; k < 4; ++k) raw[i * 4 + k] = static_cast<uint8_t>((i + k * 64) % 256);
    return raw;
}

}  // namespace

TEST_F(TextureTest, EveryByteSurvivesTheTripThroughFloats) {
    Texture2D tex(16, 16);
    std::vector<uint8_t> raw = EveryByteValue();
    ASSERT_TRUE(tex.LoadRawTextureData(raw.data(), raw.size()));
    std::vector<Color> colors = tex.GetPixels();
    for (int i = 0; i < 256; ++i) {
        const Color& c = colors[i];
        float channels[4] = {c.r, c.g, c.b, c.a};
        for (int k = 0; k < 4; ++k) {
            uint8_t b = raw[i * 4 + k];
            // Both conversions the game uses: rounding (Color32) and the painting's truncation.
            EXPECT_EQ(Color32::ToByte(channels[k]), b);
            // Truncation is the harder case: a product just below b, such as 6.9999 for 7, would
            // come out as 6.
            EXPECT_EQ(static_cast<int>(channels[k] * 255.0f), b);
        }
    }
    Texture2D back(16, 16);
    back.SetPixels(colors);
    EXPECT_EQ(back.GetRawTextureData(), raw);
}

TEST_F(TextureTest, SetPixelsRoundsAndClampsEachChannelAsColor32Does) {
    // Values around every rounding step, and beyond both ends.
    std::vector<Color> colors;
    // Steps of 1/1020 are a quarter of a byte step, so every fourth value lies on a rounding edge:
    // i = 2 gives 0.5/255. The neighbouring floats test both sides of it.
    for (int i = -4; i < 1024 + 8; ++i) {
        const float v = static_cast<float>(i) / 1020.0f;
        colors.push_back({v, std::nextafter(v, 2.0f), std::nextafter(v, -1.0f), 1.0f - v});
    }
    // The loop gives 1036 colours; the resize fills the 20 left of 32 x 33 = 1056 with values far
    // outside the range and on the first and last rounding edge.
    colors.resize(32 * 33, Color(-7, 9, 0.5f / 255, 254.5f / 255));
    Texture2D tex(32, 33);
    tex.SetPixels(colors);
    std::vector<Color32> expected(colors.begin(), colors.end());
    EXPECT_EQ(tex.GetPixels32(), expected);
}

TEST_F(TextureTest, FloatFormatsHoldEveryByteValue) {
    // Half floats between 0.5 and 1 are 1/2048 apart, finer than half a byte step, so the bytes
    // can come back unchanged.
    for (TextureFormat format : {TextureFormat::RGBAFloat, TextureFormat::RGBAHalf, TextureFormat::ARGB32}) {
        Texture2D tex(16, 16, format);
        std::vector<Color32> bytes(256);
        for (int i = 0; i < 256; ++i) bytes[i] = Color32(i, 255 - i, i / 2, 255);
        tex.SetPixels32(bytes);
        EXPECT_EQ(tex.GetPixels32(), bytes) << static_cast<int>(format);
        EXPECT_EQ(tex.GetRawTextureData().size(), 256u * Texture2D::BytesPerPixel(format));
    }
}

TEST_F(TextureTest, RawLayoutFollowsTheFormat) {
    Texture2D argb(1, 1, TextureFormat::ARGB32);
    argb.SetPixel(0, 0, Color32(10, 20, 30, 40));
    // Alpha comes first in memory, although Color32 takes it last.
    EXPECT_EQ(argb.GetRawTextureData(), (std::vector<uint8_t>{40, 10, 20, 30}));

    Texture2D floats(1, 1, TextureFormat::RGBAFloat);
    floats.SetPixel(0, 0, {0.25f, 0.5f, 2.0f, 1.0f});
    float stored[4];
    // Copied rather than cast, because the storage is a byte vector.
    std::memcpy(stored, floats.GetRawTextureData().data(), sizeof stored);
    EXPECT_EQ(stored[2], 2.0f);  // float textures are not clamped

    Texture2D halves(1, 1, TextureFormat::RGBAHalf);
    // Values that a half float holds exactly, so they can be compared without tolerance.
    halves.SetPixel(0, 0, {0.25f, -1.5f, 1000.0f, 0.0f});
    EXPECT_EQ(halves.GetPixel(0, 0), Color(0.25f, -1.5f, 1000.0f, 0.0f));
}

TEST_F(TextureTest, RawDataOfTheWrongSizeIsRefusedAndChangesNothing) {
    Texture2D tex(4, 2);
    tex.SetName("canvas");
    std::vector<uint8_t> good(4 * 2 * 4, 7);
    ASSERT_TRUE(tex.LoadRawTextureData(good));
    // The right size is 32 bytes. Tried are none, one short, one over, and 128, which is what the
    // same picture takes as RGBAFloat.
    for (size_t size : {size_t{0}, good.size() - 1, good.size() + 1, good.size() * 4}) {
        Debug::ClearRecord();
        std::vector<uint8_t> bad(size, 99);
        EXPECT_FALSE(tex.LoadRawTextureData(bad.data(), bad.size())) << size;
        // The old 7s must remain, with no 99 among them, so a partial copy would fail here.
        EXPECT_EQ(tex.GetRawTextureData(), good) << size;
        EXPECT_TRUE(Debug::Contains("LoadRawTextureData")) << size;
        EXPECT_TRUE(Debug::Contains("'canvas'")) << size;
    }
    EXPECT_FALSE(tex.LoadRawTextureData(nullptr, good.size()));
    EXPECT_EQ(tex.GetRawTextureData(), good);
}

TEST_F(TextureTest, RowZeroIsTheBottomRow) {
    Texture2D tex(3, 2);
    tex.SetPixel(0, 0, Color::red());   // bottom left
    tex.SetPixel(2, 1, Color::blue());  // top right
    std::vector<Color> pixels = tex.GetPixels();
    EXPECT_EQ(pixels[0], Color::red());
    EXPECT_EQ(pixels[1 * 3 + 2], Color::blue());
    const std::vector<uint8_t>& raw = tex.GetRawTextureData();
    EXPECT_EQ(raw[(1 * 3 + 2) * 4 + 2], 255);  // pixel (x, y) starts at byte (y * width + x) * 4
    EXPECT_EQ(tex.GetPixels(2, 1, 1, 1), std::vector<Color>{Color::blue()});
}

TEST_F(TextureTest, OutsideCoordinatesFollowTheWrapMode) {
    Texture2D tex(4, 1);
    for (int x = 0; x < 4; ++x) tex.SetPixel(x, 0, Color32(static_cast<uint8_t>(x * 10), 0, 0, 255));
    tex.SetWrapMode(TextureWrapMode::Repeat);
    // The texels hold 0, 10, 20 and 30. Repeat takes -1 to texel 3 and 5 to texel 1; with a height
    // of 1 each row leads to row 0. Clamp takes -1 to 0 and 9 to 3.
    EXPECT_EQ(Color32(tex.GetPixel(-1, 0)).r, 30);
    EXPECT_EQ(Color32(tex.GetPixel(5, 3)).r, 10);
    tex.SetWrapMode(TextureWrapMode::Clamp);
    EXPECT_EQ(Color32(tex.GetPixel(-1, 0)).r, 0);
    EXPECT_EQ(Color32(tex.GetPixel(9, -4)).r, 30);
    // Writes outside are dropped, not wrapped.
    tex.SetPixel(-1, 0, Color::white());
    tex.SetPixel(4, 0, Color::white());
    EXPECT_EQ(Color32(tex.GetPixel(3, 0)).r, 30);
    EXPECT_EQ(Color32(tex.GetPixel(0, 0)).r, 0);
}

TEST_F(TextureTest, BilinearBlendsNeighbouringTexels) {
    Texture2D tex(2, 1);
    tex.SetPixel(0, 0, Color::black());
    tex.SetPixel(1, 0, Color::white());
    tex.SetWrapMode(TextureWrapMode::Clamp);
    EXPECT_FLOAT_EQ(tex.GetPixelBilinear(0.25f, 0.5f).r, 0.0f);  // texel centre
    // The texel centres lie at 0.25 and 0.75, so 0.5 is half way between black and white, and 1.5
    // clamps to the last texel.
    EXPECT_FLOAT_EQ(tex.GetPixelBilinear(0.5f, 0.5f).r, 0.5f);
    EXPECT_FLOAT_EQ(tex.GetPixelBilinear(1.5f, 0.5f).r, 1.0f);
    tex.SetWrapMode(TextureWrapMode::Repeat);
    EXPECT_FLOAT_EQ(tex.GetPixelBilinear(0.0f, 0.5f).r, 0.5f);  // half way back to the last texel
}

TEST_F(TextureTest, WrongSizedPixelListsAndBlocksAreRefused) {
    Texture2D tex(2, 2);
    std::vector<Color> three(3, Color::white());
    tex.SetPixels(three);
    EXPECT_TRUE(Debug::Contains("SetPixels"));
    // Enough pixels, but the 2 x 2 block starting at (1, 1) reaches past the texture.
    tex.SetPixels(1, 1, 2, 2, std::vector<Color>(4, Color::white()));
    tex.SetPixels32(std::vector<Color32>(5));
    EXPECT_EQ(tex.GetRawTextureData(), std::vector<uint8_t>(16, 0));
    EXPECT_TRUE(tex.GetPixels(1, 0, 2, 1).empty());
    EXPECT_EQ(Debug::Count("Texture2D."), 4u);
}

TEST_F(TextureTest, DrawingSeesOnlyWhatWasApplied) {
    Texture2D tex(2, 2);
    tex.SetPixel(0, 0, Color::red());
    EXPECT_EQ(tex.uploaded()[0], Color32(0, 0, 0, 0));
    EXPECT_EQ(tex.uploadCount(), 0);
    tex.Apply();
    EXPECT_EQ(tex.uploaded()[0], Color32(255, 0, 0, 255));
    EXPECT_EQ(tex.uploadCount(), 1);

    Texture2D half(1, 1, TextureFormat::RGBAHalf);
    half.SetPixel(0, 0, {0.5f, 2.0f, -1.0f, 1.0f});
    half.Apply();
    // The uploaded copy is in bytes whatever the format: 0.5 becomes 128 and values outside 0 to 1
    // are clamped.
    EXPECT_EQ(half.uploaded()[0], Color32(128, 255, 0, 255));
}

// What the renderer keeps of a texture is told apart by the content id: every upload takes a new one,
// never one that another texture had, and the opacity follows the contents.
TEST_F(TextureTest, EveryUploadTakesANewContentId) {
    Texture2D tex(2, 1), other(2, 1);
    // Collects the ids met so far; an insert that succeeds below proves the id new to both
    // textures.
    std::set<uint64_t> seen{tex.contentId(), other.contentId()};
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FALSE(tex.IsOpaque());  // transparent black until the first upload
    tex.SetPixels32(std::vector<Color32>(2, Color32(9, 9, 9, 255)));
    EXPECT_TRUE(seen.insert(tex.contentId()).second == false);  // not uploaded yet
    tex.Apply();
    EXPECT_TRUE(seen.insert(tex.contentId()).second);
    EXPECT_TRUE(tex.IsOpaque());
    // One alpha of 254 is enough to make the texture count as not opaque; the block upload then
    // replaces just that pixel.
    const std::vector<uint8_t> bytes{1, 2, 3, 255, 4, 5, 6, 254};
    EXPECT_TRUE(tex.UploadRawTextureData(bytes));
    EXPECT_TRUE(seen.insert(tex.contentId()).second);
    EXPECT_FALSE(tex.IsOpaque());
    const std::vector<uint8_t> opaque{1, 2, 3, 255, 4, 5, 6, 255};
    EXPECT_TRUE(tex.UploadRawTextureBlock(opaque, 1, 0, 1, 1));
    EXPECT_TRUE(seen.insert(tex.contentId()).second);
    EXPECT_TRUE(tex.IsOpaque());
    tex.Reinitialize(3, 1);
    EXPECT_TRUE(seen.insert(tex.contentId()).second);
}

// A texture uploaded straight from bytes keeps no copy of its own, yet reads, writes and later uploads
// behave as after LoadRawTextureData and Apply.
TEST_F(TextureTest, UploadingStraightFromBytesKeepsEveryReadAndWrite) {
    const std::vector<uint8_t> bytes = EveryByteValue();
    Texture2D tex(16, 16);
    ASSERT_TRUE(tex.UploadRawTextureData(bytes));
    EXPECT_EQ(tex.uploadCount(), 1);
    // 1024 bytes for 256 pixels: one copy, not two.
    EXPECT_EQ(tex.MemoryBytes(), bytes.size());
    EXPECT_EQ(std::memcmp(tex.uploaded().data(), bytes.data(), bytes.size()), 0);
    EXPECT_EQ(Color32(tex.GetPixel(1, 0)), Color32(bytes[4], bytes[5], bytes[6], bytes[7]));
    EXPECT_EQ(tex.GetRawTextureData(), bytes);

    ASSERT_TRUE(tex.UploadRawTextureData(bytes));
    // The write must start from the pixels in the uploaded copy, so that the others keep their
    // values.
    tex.SetPixel(0, 0, Color::red());  // not shown before Apply
    EXPECT_EQ(tex.uploaded()[0], Color32(bytes[0], bytes[1], bytes[2], bytes[3]));
    EXPECT_EQ(tex.GetPixels32()[1], Color32(bytes[4], bytes[5], bytes[6], bytes[7]));
    tex.Apply();
    EXPECT_EQ(tex.uploaded()[0], Color32(255, 0, 0, 255));

    ASSERT_TRUE(tex.UploadRawTextureData(bytes));
    tex.Apply();  // nothing was changed since the upload
    // Three raw uploads and two Apply calls. Apply counts even with nothing changed, but must not
    // bring back the red pixel written before the third upload.
    EXPECT_EQ(tex.uploadCount(), 5);
    EXPECT_EQ(tex.GetPixels32()[0], Color32(bytes[0], bytes[1], bytes[2], bytes[3]));

    EXPECT_FALSE(tex.UploadRawTextureData(std::vector<uint8_t>(12)));
    EXPECT_EQ(tex.GetRawTextureData(), bytes);
    EXPECT_EQ(Debug::Count("Texture2D.LoadRawTextureData"), 1u);

    Texture2D half(1, 1, TextureFormat::RGBAHalf);
    std::vector<uint8_t> halfBytes(8, 0);
    // Low byte first: 0x3c00 is 1.0 as a half float.
    halfBytes[6] = 0x00, halfBytes[7] = 0x3c;  // alpha 1.0
    ASSERT_TRUE(half.UploadRawTextureData(halfBytes));
    EXPECT_EQ(half.uploaded()[0], Color32(0, 0, 0, 255));
    EXPECT_EQ(half.GetRawTextureData(), halfBytes);
}

// A texture made of uploaded pixels holds them once: reading them back takes no copy, and writes and
// uploads behave as on any texture. A list of the wrong length gives a transparent texture and a log line.
TEST_F(TextureTest, ATextureMadeOfUploadedPixelsHoldsThemOnce) {
    const std::vector<uint8_t> bytes = EveryByteValue();  // 16 x 16 pixels
    std::vector<Color32> pixels(16 * 16);
    std::memcpy(pixels.data(), bytes.data(), bytes.size());
    const auto tex = Texture2D::CreateUploaded(16, 16, pixels);
    EXPECT_EQ(tex->uploadCount(), 1);
    EXPECT_EQ(tex->uploaded(), pixels);
    EXPECT_EQ(tex->GetPixels32(), pixels);
    const std::vector<Color> block = tex->GetPixels(3, 2, 4, 5);
    ASSERT_EQ(block.size(), 20u);
    // Texel (x, y) of the block is (x + 3, y + 2) of the texture, whose rows are 16 wide.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(Color32(block[y * 4 + x]), pixels[(y + 2) * 16 + x + 3]) << x << ", " << y;
    EXPECT_EQ(Color32(tex->GetPixels()[17]), pixels[17]);
    EXPECT_EQ(tex->MemoryBytes(), bytes.size());

    tex->SetPixel(0, 0, Color::red());
    EXPECT_EQ(tex->uploaded()[0], pixels[0]);  // not shown before Apply
    tex->Apply();
    EXPECT_EQ(tex->uploaded()[0], Color32(255, 0, 0, 255));
    EXPECT_EQ(tex->GetPixels32()[1], pixels[1]);

    // Seven pixels for the 8 that 4 x 2 needs: the size asked for is kept, the pixels given are
    // not.
    const auto wrong = Texture2D::CreateUploaded(4, 2, std::vector<Color32>(7));
    EXPECT_EQ(Debug::Count("Texture2D.CreateUploaded"), 1u);
    EXPECT_EQ(wrong->width(), 4);
    EXPECT_EQ(wrong->uploaded(), std::vector<Color32>(8, Color32(0, 0, 0, 0)));
}

// A block upload copies the block's pixels of a whole picture and keeps the texture's others, whether the
// texture still holds pixels of its own, holds only the uploaded copy, or has another format.
TEST_F(TextureTest, UploadingABlockCopiesOnlyThatBlock) {
    const std::vector<uint8_t> bytes = EveryByteValue();  // 16 x 16 pixels
    const std::vector<Color32> before(16 * 16, Color32(9, 8, 7, 6));
    struct Case {
        const char* name;
        std::function<void(Texture2D&)> prepare;
    };
    const Case cases[] = {
        {"own pixels", [&](Texture2D& t) { t.SetPixels32(before), t.Apply(); }},
        {"uploaded copy only",
         [&](Texture2D& t) {
             std::vector<uint8_t> raw(before.size() * 4);
             std::memcpy(raw.data(), before.data(), raw.size());
             t.UploadRawTextureData(raw);
         }},
        {"own pixels changed since the last upload", [&](Texture2D& t) { t.SetPixels32(before); }},
    };
    for (const Case& c : cases) {
        Texture2D tex(16, 16);
        c.prepare(tex);
        // The cases start from different counts: 1, 1 and, with pixels set but not applied, 0. In
        // that last case the upload must also bring along the pending pixels outside the block.
        const int uploads = tex.uploadCount();
        // The block covers x 3 to 9 and y 5 to 6. The bytes are the whole 16 x 16 picture, so they
        // are read at the block's own coordinates, not from their start.
        ASSERT_TRUE(tex.UploadRawTextureBlock(bytes, 3, 5, 7, 2)) << c.name;
        EXPECT_EQ(tex.uploadCount(), uploads + 1);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const size_t i = static_cast<size_t>(y * 16 + x);
                const bool inBlock = x >= 3 && x < 10 && y >= 5 && y < 7;
                const Color32 expected =
                    inBlock ? Color32(bytes[i * 4], bytes[i * 4 + 1], bytes[i * 4 + 2], bytes[i * 4 + 3]) : before[i];
                ASSERT_EQ(tex.uploaded()[i], expected) << c.name << " at " << x << ", " << y;
                ASSERT_EQ(tex.GetPixels32()[i], expected) << c.name << " at " << x << ", " << y;
            }
    }

    Texture2D half(2, 1, TextureFormat::RGBAHalf);
    std::vector<uint8_t> halfBytes(16, 0);
    // A pixel of this format takes 8 bytes, so the second one's alpha is in bytes 14 and 15.
    halfBytes[14] = 0x00, halfBytes[15] = 0x3c;  // alpha 1.0 in the second pixel
    ASSERT_TRUE(half.UploadRawTextureBlock(halfBytes, 1, 0, 1, 1));
    EXPECT_EQ(half.uploaded()[1], Color32(0, 0, 0, 255));
    EXPECT_EQ(half.uploaded()[0], Color32(0, 0, 0, 0));

    Texture2D tex(16, 16);
    // 10 + 7 = 17 passes the width of 16.
    EXPECT_FALSE(tex.UploadRawTextureBlock(bytes, 10, 0, 7, 1));
    // Enough bytes for the block, but the size has to be that of the whole picture.
    EXPECT_FALSE(tex.UploadRawTextureBlock(std::vector<uint8_t>(12), 0, 0, 1, 1));
    EXPECT_EQ(tex.uploadCount(), 0);
    EXPECT_EQ(tex.uploaded()[10], Color32(0, 0, 0, 0));
    EXPECT_EQ(Debug::Count("Texture2D.UploadRawTextureBlock"), 1u);
    EXPECT_EQ(Debug::Count("Texture2D.LoadRawTextureData"), 1u);
}

TEST_F(TextureTest, SizesOutsideTheLimitsAreClampedAndLogged) {
    // Both sides are out of range, one too small and one too large, which gives two log lines.
    Texture2D tex(0, Texture2D::kMaxSize + 1);
    EXPECT_EQ(tex.width(), 1);
    EXPECT_EQ(tex.height(), Texture2D::kMaxSize);
    EXPECT_EQ(Debug::Count("Texture2D: "), 2u);
    tex.Reinitialize(3, 5, TextureFormat::RGBAFloat);
    EXPECT_EQ(tex.GetRawTextureData().size(), 3u * 5u * 16u);
    // The uploaded copy has one Color32 per pixel, 15 in all, beside 240 bytes of float data.
    EXPECT_EQ(tex.uploaded().size(), 15u);
}

TEST_F(TextureTest, ReadPixelsCopiesFramePixelsAtTheDestination) {
    FrameBuffer frame(8, 6, Color32(0, 0, 0, 255));
    // Each frame pixel carries its own coordinates in red and green, so a copied pixel tells where
    // it came from.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            frame.SetPixel(x, y, Color32(static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, 255));
    Texture2D tex(4, 4);
    tex.ReadPixels(frame, Rect(2.9f, 1.0f, 3.0f, 2.0f), 1, 1);
    EXPECT_EQ(tex.GetPixels32()[1 * 4 + 1], Color32(2, 1, 7, 255));  // truncated to (2, 1)
    // Texel (3, 2) is 2 right of and 1 above the destination corner, hence frame pixel (4, 2).
    EXPECT_EQ(tex.GetPixels32()[2 * 4 + 3], Color32(4, 2, 7, 255));
    EXPECT_EQ(tex.GetPixels32()[0], Color32(0, 0, 0, 0));
    EXPECT_FALSE(Debug::Contains("ReadPixels"));
    EXPECT_EQ(tex.uploaded()[5], Color32(0, 0, 0, 0));  // still needs Apply
}

TEST_F(TextureTest, ReadPixelsOutsideTheFrameReadsOnlyTheInside) {
    FrameBuffer frame(4, 4, Color32(9, 9, 9, 255));
    Texture2D tex(6, 6);
    // Shifts the frame by 2: texel (x, y) asks for frame pixel (x - 2, y - 2), so texels 2 to 5
    // are filled both ways and the rest stay untouched.
    tex.ReadPixels(frame, Rect(-2, -2, 6, 6), 0, 0);
    EXPECT_TRUE(Debug::Contains("reaches outside"));
    std::vector<Color32> px = tex.GetPixels32();
    EXPECT_EQ(px[0], Color32(0, 0, 0, 0));            // frame pixel (-2, -2) does not exist
    EXPECT_EQ(px[2 * 6 + 2], Color32(9, 9, 9, 255));  // frame pixel (0, 0)
    EXPECT_EQ(px[5 * 6 + 5], Color32(9, 9, 9, 255));  // frame pixel (3, 3)
    // Destinations beyond the texture are dropped.
    tex.ReadPixels(frame, Rect(0, 0, 4, 4), 4, 4);
}

TEST_F(TextureTest, ReadPixelsWithoutAFrameArgumentUsesTheLastRenderedFrame) {
    Texture2D tex(1, 1);
    // The last rendered frame is static state, so it is emptied here rather than taken to be
    // empty.
    FrameBuffer::SetLastRendered({});
    tex.ReadPixels(Rect(0, 0, 1, 1), 0, 0);
    EXPECT_TRUE(Debug::Contains("no frame has been rendered"));
    {
        auto frame = std::make_shared<FrameBuffer>(2, 2, Color32(1, 2, 3, 255));
        FrameBuffer::SetLastRendered(frame);
        tex.ReadPixels(Rect(1, 1, 1, 1), 0, 0);
        EXPECT_EQ(tex.GetPixels32()[0], Color32(1, 2, 3, 255));
    }
    // LastRendered does not keep the frame alive, so whoever renders must hold it for as long as
    // it is to be read.
    EXPECT_EQ(FrameBuffer::LastRendered(), nullptr);  // the frame's owner is gone
}
