#pragma once

#include <cstdint>
#include <span>
#include <vector>

// A decoded picture: what an image printable draws. Pictures come from the
// database as the bytes of a JPEG or Windows bitmap file (the company logo);
// DecodePicture tells them apart by their signature.
//
// Value type; no shared state. Errors: DecodePicture raises EReportError for
// bytes that are neither a JPEG nor a bitmap it can read, or that are cut short.

namespace zumar::report {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // row by row from the top, 0x00RRGGBB

  bool Empty() const { return width == 0 || height == 0; }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

enum class PictureFormat { Unknown, Jpeg, Bitmap };

PictureFormat DetectPictureFormat(std::span<const std::uint8_t> bytes);
Picture DecodePicture(std::span<const std::uint8_t> bytes);

// A baseline JPEG of the picture (quality 0..100); used by tests and by
// whoever stores a picture back.
std::vector<std::uint8_t> EncodeJpeg(const Picture& picture, int quality = 90);
// An uncompressed 24-bit bitmap file of the picture.
std::vector<std::uint8_t> EncodeBitmap(const Picture& picture);

}  // namespace zumar::report
