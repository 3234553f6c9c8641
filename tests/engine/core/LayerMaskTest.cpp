/*
 * Checks the table of layer names and the bit masks built from it, where layer n is bit n and
 * valid layers are 0 to 31. The table and the debug record are static, so the fixture puts both in
 * a known state before each test.
 */
#include "engine/core/LayerMask.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Debug.h"

namespace engine {
namespace {

class LayerMaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Names set elsewhere must go first. The debug record is cleared last, so that a message
        // found by a test was logged by that test.
        LayerMask::ResetLayerNames();
        LayerMask::SetLayerName(8, "Tool1Interact");
        LayerMask::SetLayerName(31, "Tool2Interact");
        Debug::ClearRecord();
    }
    void TearDown() override { LayerMask::ResetLayerNames(); }
};

TEST_F(LayerMaskTest, NamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Tool1Interact"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::LayerToName(31), "Tool2Interact");
    EXPECT_EQ(LayerMask::GetMask("Tool1Interact"), 1 << 8);
    // Layer 31 is the sign bit of an int, so the expected value is built unsigned and then cast,
    // and the mask is negative.
    EXPECT_EQ(LayerMask::GetMask("Default", std::string("Tool2Interact")), static_cast<int>(1u | (1u << 31)));
    EXPECT_EQ(LayerMask::GetMask(), 0);
    int mask = LayerMask::GetMask("Tool1Interact", "Tool2Interact");
    EXPECT_TRUE(LayerMask::Contains(mask, 8));
    EXPECT_TRUE(LayerMask::Contains(mask, 31));
    EXPECT_FALSE(LayerMask::Contains(mask, 0));
    // Every bit of ~0 is set, so only a range check can give false here.
    EXPECT_FALSE(LayerMask::Contains(~0, 32));
    EXPECT_FALSE(LayerMask::Contains(~0, -1));
    EXPECT_FALSE(Debug::Contains("no layer"));
}

TEST_F(LayerMaskTest, UnknownNamesAndLayers) {
    EXPECT_EQ(LayerMask::NameToLayer("Tool3Interact"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1) << "unnamed layers are not found by the empty name";
    // An unknown name adds no bit and is logged, while the known names still count.
    EXPECT_EQ(LayerMask::GetMask("Tool3Interact", "Tool1Interact"), 1 << 8);
    EXPECT_TRUE(Debug::Contains("no layer named \"Tool3Interact\""));
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    LayerMask::SetLayerName(40, "Nowhere");
    EXPECT_TRUE(Debug::Contains("outside 0..31"));
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
}

}  // namespace
}  // namespace engine
