/*
 * Checks the picture codecs by encoding a small gradient made in memory and decoding it again:
 * exactly for bitmaps, within a tolerance for JPEG. Damaged or foreign bytes must raise
 * EReportError instead of giving a picture.
 */
#include "platform/report/Picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/report/ReportError.h"

namespace zumar::report {
namespace {

// Pixels go in row by row from y = 0, packed as 0xRRGGBB: red grows with x, green with y, blue
// stays 0x40. A swapped axis or channel therefore changes the result.
Picture Gradient(int width, int height) {
  Picture p;
  p.width = width;
  p.height = height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      p.pixels.push_back((std::uint32_t(x * 255 / width) << 16) |
                         (std::uint32_t(y * 255 / height) << 8) | 0x40);
    }
  }
  return p;
}

TEST(Picture, BitmapRoundTripKeepsEveryPixel) {
  const Picture original = Gradient(13, 7);  // a width whose rows need padding
  const std::vector<std::uint8_t> bytes = EncodeBitmap(original);
  EXPECT_EQ(DetectPictureFormat(bytes), PictureFormat::Bitmap);
  const Picture decoded = DecodePicture(bytes);
  EXPECT_EQ(decoded.width, 13);
  EXPECT_EQ(decoded.height, 7);
  EXPECT_EQ(decoded.pixels, original.pixels);
}

TEST(Picture, JpegRoundTripKeepsSizeAndColoursClose) {
  const Picture original = Gradient(32, 16);
  const std::vector<std::uint8_t> bytes = EncodeJpeg(original, 95);
  EXPECT_EQ(DetectPictureFormat(bytes), PictureFormat::Jpeg);
  const Picture decoded = DecodePicture(bytes);
  ASSERT_EQ(decoded.width, 32);
  ASSERT_EQ(decoded.height, 16);
  for (int channel = 0; channel < 3; ++channel) {
    // At (10, 5) red is 10 * 255 / 32 = 79, green 5 * 255 / 16 = 79 and blue 64. JPEG is lossy, so
    // a channel may move by up to 12.
    const int a = (original.At(10, 5) >> (8 * channel)) & 0xFF;
    const int b = (decoded.At(10, 5) >> (8 * channel)) & 0xFF;
    EXPECT_LE(std::abs(a - b), 12) << "channel " << channel;
  }
}

TEST(Picture, RejectsBytesThatAreNoPicture) {
  struct Case {
    std::string name;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<std::uint8_t> cut_jpeg = EncodeJpeg(Gradient(16, 16));
  cut_jpeg.resize(cut_jpeg.size() / 3);
  // Both cut samples keep their signature, so format detection alone cannot reject them.
  std::vector<std::uint8_t> cut_bitmap = EncodeBitmap(Gradient(16, 16));
  cut_bitmap.resize(100);
  const std::vector<Case> cases = {
      {"empty", {}},
      {"text", {'l', 'o', 'g', 'o'}},
      {"png signature", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}},
      {"jpeg signature only", {0xFF, 0xD8, 0xFF, 0xE0}},
      {"jpeg cut short", cut_jpeg},
      {"bitmap header only", {'B', 'M', 0, 0, 0, 0}},
      {"bitmap cut short", cut_bitmap},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(DecodePicture(c.bytes), EReportError);
  }
}

}  // namespace
}  // namespace zumar::report
