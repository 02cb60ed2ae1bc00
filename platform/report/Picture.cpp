/*
 * Decodes JPEG and Windows bitmap bytes into a Picture of 0x00RRGGBB pixels, top row first, and
 * encodes pictures back into either format. DecodePicture chooses the decoder from the leading
 * bytes and turns a JPEG failure into an EReportError, while the bitmap decoder throws by itself.
 * JPEG work follows libjpeg's fixed call order, and decoding errors come back through a jump.
 * Bitmap fields are read and written byte by byte in little-endian order, so the host's byte order
 * does not matter.
 */
#include "platform/report/Picture.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>

#include <jpeglib.h>

#include "platform/report/ReportError.h"

namespace zumar::report {
namespace {

// libjpeg reports errors through error_exit, which must not return; the
// decoder jumps back to its own frame, where nothing but plain data lives.
struct JpegError {
  // Must stay the first member: OnJpegError receives a pointer to this part and casts it to the
  // whole JpegError.
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// The message is formatted before the jump, because the code it lands in destroys the libjpeg
// object the message is built from.
void OnJpegError(j_common_ptr info) {
  auto* err = reinterpret_cast<JpegError*>(info->err);
  (*info->err->format_message)(info, err->message);
  std::longjmp(err->jump, 1);
}

// Warnings (data cut short, corrupt segments) are counted by libjpeg; the
// decoder refuses such a picture rather than print a grey half.
void Silence(j_common_ptr info, int level) {
  if (level < 0) ++info->err->num_warnings;
}

bool DecodeJpegInto(std::span<const std::uint8_t> bytes, Picture& out, std::string& error) {
  jpeg_decompress_struct info{};
  JpegError err{};
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = OnJpegError;
  err.mgr.emit_message = Silence;
  // The jump target is set before the first libjpeg call that can fail through it and jump. info
  // starts zeroed, so it can be destroyed even if creation failed. On false, out may be partly
  // filled and must be dropped.
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    error = err.message;
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // jpeg_read_header sets a default output colour space, so the override comes after it, and
  // before jpeg_start_decompress, which fixes the output size and component count.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  out.width = static_cast<int>(info.output_width);
  out.height = static_cast<int>(info.output_height);
  if (info.output_components != 3) {
    std::snprintf(err.message, sizeof err.message, "%s", "cores fora do padrão RGB");
    std::longjmp(err.jump, 1);
  }
  out.pixels.assign(static_cast<std::size_t>(out.width) * out.height, 0);
  // The row lives in libjpeg's own pool, so a jump out of a failing read
  // leaves nothing behind that needs a destructor.
  JSAMPARRAY rows = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                              info.output_width * 3, 1);
  while (info.output_scanline < info.output_height) {
    const JSAMPLE* row = rows[0];
    // Taken before the read, since jpeg_read_scanlines advances output_scanline.
    const int y = static_cast<int>(info.output_scanline);
    jpeg_read_scanlines(&info, rows, 1);
    for (int x = 0; x < out.width; ++x) {
      out.pixels[static_cast<std::size_t>(y) * out.width + x] =
          (std::uint32_t(row[x * 3]) << 16) | (std::uint32_t(row[x * 3 + 1]) << 8) | row[x * 3 + 2];
    }
  }
  jpeg_finish_decompress(&info);
  // Read after jpeg_finish_decompress, so warnings from the end of the data count too.
  const bool damaged = err.mgr.num_warnings > 0;
  jpeg_destroy_decompress(&info);
  if (damaged) {
    error = "dados corrompidos ou incompletos";
    return false;
  }
  return true;
}

// Bytes 36 00 00 00 (hex) give 0x36, or 54. The range is not checked here: the caller must make
// sure at + size lies within b.
std::uint32_t Le(std::span<const std::uint8_t> b, std::size_t at, int size) {
  std::uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = (v << 8) | b[at + i];
  return v;
}

[[noreturn]] void BadBitmap() {
  throw EReportError("Imagem bitmap inválida ou incompleta");
}

Picture DecodeBitmap(std::span<const std::uint8_t> b) {
  // 54 bytes hold the 14-byte file header and the smallest accepted info header, 40 bytes, so the
  // fixed fields below can be read.
  if (b.size() < 54) BadBitmap();
  const std::uint32_t offset = Le(b, 10, 4);
  const std::uint32_t header = Le(b, 14, 4);
  if (header < 40) BadBitmap();
  const auto width = static_cast<std::int32_t>(Le(b, 18, 4));
  const auto raw_height = static_cast<std::int32_t>(Le(b, 22, 4));
  const int bits = static_cast<int>(Le(b, 28, 2));
  const std::uint32_t compression = Le(b, 30, 4);
  // A negative height marks rows stored from the top down; with a positive one the first stored
  // row is the bottom of the picture.
  const bool top_down = raw_height < 0;
  const std::int32_t height = top_down ? -raw_height : raw_height;
  if (width <= 0 || height <= 0 || width > 20000 || height > 20000) BadBitmap();
  // Uncompressed (BI_RGB), or BI_BITFIELDS with the usual 32-bit layout.
  if (compression != 0 && !(compression == 3 && bits == 32)) {
    throw EReportError("Formato de bitmap não suportado");
  }
  if (bits != 8 && bits != 24 && bits != 32) throw EReportError("Formato de bitmap não suportado");
  std::vector<std::uint32_t> palette;
  if (bits == 8) {
    std::uint32_t colours = Le(b, 46, 4);
    // Zero stands for the full 256 entries of an 8-bit palette.
    if (colours == 0) colours = 256;
    const std::size_t at = 14 + header;
    if (colours > 256 || at + colours * 4 > b.size()) BadBitmap();
    // Entries are stored blue, green, red, spare, so a little-endian read gives 0x00RRGGBB once
    // the top byte is masked off.
    for (std::uint32_t i = 0; i < colours; ++i) palette.push_back(Le(b, at + i * 4, 4) & 0xFFFFFF);
  }
  // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits make 120 bits, rounded up to
  // 128, so 16 bytes.
  const std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
  // Tested once for the whole pixel block, so the loops below index b without further range tests.
  if (offset + stride * height > b.size()) BadBitmap();
  Picture p;
  p.width = width;
  p.height = height;
  p.pixels.resize(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const std::size_t row = offset + stride * (top_down ? y : height - 1 - y);
    for (int x = 0; x < width; ++x) {
      std::uint32_t colour = 0;
      if (bits == 8) {
        const std::uint8_t index = b[row + x];
        // The palette may hold fewer than 256 entries, so an index can point past its end.
        if (index >= palette.size()) BadBitmap();
        colour = palette[index];
      } else {
        const std::size_t at = row + static_cast<std::size_t>(x) * (bits / 8);
        colour = (std::uint32_t(b[at + 2]) << 16) | (std::uint32_t(b[at + 1]) << 8) | b[at];
      }
      p.pixels[static_cast<std::size_t>(y) * width + x] = colour;
    }
  }
  return p;
}

void PutLe(std::vector<std::uint8_t>& out, std::uint32_t v, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

PictureFormat DetectPictureFormat(std::span<const std::uint8_t> bytes) {
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
    return PictureFormat::Jpeg;
  }
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return PictureFormat::Bitmap;
  return PictureFormat::Unknown;
}

Picture DecodePicture(std::span<const std::uint8_t> bytes) {
  switch (DetectPictureFormat(bytes)) {
    case PictureFormat::Jpeg: {
      Picture p;
      std::string error;
      if (!DecodeJpegInto(bytes, p, error)) throw EReportError("Imagem JPEG inválida: " + error);
      return p;
    }
    case PictureFormat::Bitmap:
      return DecodeBitmap(bytes);
    case PictureFormat::Unknown:
      break;
  }
  throw EReportError("Formato de imagem desconhecido");
}

std::vector<std::uint8_t> EncodeJpeg(const Picture& picture, int quality) {
  if (picture.Empty()) throw EReportError("Imagem vazia");
  jpeg_compress_struct info{};
  jpeg_error_mgr err{};
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates this buffer and may replace it as the data grows. Pointer and size are final
  // after jpeg_finish_compress, and the caller then has to free it.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(picture.width);
  info.image_height = static_cast<JDIMENSION>(picture.height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults are derived from in_color_space, so that field has to be set first.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(picture.width) * 3);
  while (info.next_scanline < info.image_height) {
    const int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < picture.width; ++x) {
      const std::uint32_t c = picture.At(x, y);
      row[x * 3] = static_cast<JSAMPLE>(c >> 16);
      row[x * 3 + 1] = static_cast<JSAMPLE>(c >> 8);
      row[x * 3 + 2] = static_cast<JSAMPLE>(c);
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  std::vector<std::uint8_t> out(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return out;
}

std::vector<std::uint8_t> EncodeBitmap(const Picture& picture) {
  if (picture.Empty()) throw EReportError("Imagem vazia");
  // For 5 by 2 pixels a row takes 16 bytes, the data 32, and the file size written below is 54 +
  // 32 = 86.
  const std::uint32_t stride = ((static_cast<std::uint32_t>(picture.width) * 24 + 31) / 32) * 4;
  const std::uint32_t data = stride * static_cast<std::uint32_t>(picture.height);
  std::vector<std::uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  PutLe(out, 54 + data, 4);
  PutLe(out, 0, 4);
  PutLe(out, 54, 4);
  PutLe(out, 40, 4);
  PutLe(out, static_cast<std::uint32_t>(picture.width), 4);
  PutLe(out, static_cast<std::uint32_t>(picture.height), 4);
  PutLe(out, 1, 2);
  PutLe(out, 24, 2);
  PutLe(out, 0, 4);
  PutLe(out, data, 4);
  PutLe(out, 3780, 4);
  PutLe(out, 3780, 4);
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);
  // The positive height in the header means bottom-up rows, so the last row is written first.
  for (int y = picture.height - 1; y >= 0; --y) {
    std::uint32_t written = 0;
    for (int x = 0; x < picture.width; ++x) {
      const std::uint32_t c = picture.At(x, y);
      out.push_back(static_cast<std::uint8_t>(c));
      out.push_back(static_cast<std::uint8_t>(c >> 8));
      out.push_back(static_cast<std::uint8_t>(c >> 16));
      written += 3;
    }
    // Pads the row to the stride: 5 pixels write 15 bytes and one zero follows.
    for (; written < stride; ++written) out.push_back(0);
  }
  return out;
}

}  // namespace zumar::report
