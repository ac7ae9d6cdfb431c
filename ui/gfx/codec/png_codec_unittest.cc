/*
 * Tests the PNG decoder on images assembled in memory, so that a test can vary or damage one part
 * and leave the rest intact. Filtered turns pixels into filtered rows, the reverse of what the
 * decoder does, and Png compresses them and wraps them with a header into chunks with correct
 * checksums. The tests cover the row filters, the alpha added to RGB, the refusal of bad input and
 * the skipping of chunks that decoding does not need.
 */
#include "ui/gfx/codec/png_codec.h"

#include <stdint.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "gtest/gtest.h"

namespace gfx {

namespace {

using Bytes = std::vector<unsigned char>;

void Append32(Bytes* out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out->push_back(static_cast<unsigned char>(value >> shift));
}

void AppendChunk(Bytes* out, const std::string& type, const Bytes& data) {
  Append32(out, static_cast<uint32_t>(data.size()));
  Bytes body(type.begin(), type.end());
  body.insert(body.end(), data.begin(), data.end());
  out->insert(out->end(), body.begin(), body.end());
  Append32(out, crc32(crc32(0, nullptr, 0), body.data(),
                      static_cast<uInt>(body.size())));
}

Bytes Compress(const Bytes& raw) {
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  Bytes out(size);
  EXPECT_EQ(Z_OK, compress(out.data(), &size, raw.data(),
                           static_cast<uLong>(raw.size())));
  // compress has lowered size from the upper bound to the bytes written; without the resize,
  // unused zeros would follow the stream.
  out.resize(size);
  return out;
}

// The defaults match kPixels, so Png({}, ...) describes a valid 3x2 RGBA image and a test sets
// just the fields it is about.
struct Header {
  uint32_t width = 3;
  uint32_t height = 2;
  unsigned char depth = 8;
  unsigned char color_type = 6;
  unsigned char interlace = 0;
};

Bytes HeaderData(const Header& header) {
  Bytes data;
  Append32(&data, header.width);
  Append32(&data, header.height);
  // The two zeros are the compression and filter methods, for which the decoder accepts no other
  // value.
  data.insert(data.end(),
              {header.depth, header.color_type, 0, 0, header.interlace});
  return data;
}

Bytes Png(const Header& header, const Bytes& raw) {
  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  AppendChunk(&out, "IHDR", HeaderData(header));
  AppendChunk(&out, "IDAT", Compress(raw));
  AppendChunk(&out, "IEND", {});
  return out;
}

// Ties must resolve in the same order as in the decoder, or rows with filter 4 would not decode to
// the original pixels.
int PaethPredictor(int a, int b, int c) {
  int p = a + b - c;
  int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc)
    return a;
  return pb <= pc ? b : c;
}

// Rows of |pixels| (|bpp| bytes each), every row filtered with |filter|.
Bytes Filtered(const Bytes& pixels, size_t width, size_t bpp, int filter) {
  const size_t row_bytes = width * bpp;
  Bytes raw;
  for (size_t y = 0; y * row_bytes < pixels.size(); ++y) {
    raw.push_back(static_cast<unsigned char>(filter));
    for (size_t x = 0; x < row_bytes; ++x) {
      const size_t i = y * row_bytes + x;
      // The neighbours come from the original pixels, not from the filtered output, since the
      // decoder predicts from restored bytes.
      int a = x >= bpp ? pixels[i - bpp] : 0;
      int b = y ? pixels[i - row_bytes] : 0;
      int c = y && x >= bpp ? pixels[i - row_bytes - bpp] : 0;
      int predictor[] = {0, a, b, (a + b) / 2, PaethPredictor(a, b, c)};
      // The difference wraps modulo 256. With filter 1, the second pixel's green is 5 - 200 =
      // -195, stored as 61; decoding adds 200 to get 261, which is 5 again.
      raw.push_back(static_cast<unsigned char>(pixels[i] - predictor[filter]));
    }
  }
  return raw;
}

bool Decode(const Bytes& png, Bytes* pixels, int* w, int* h) {
  return PNGCodec::Decode(png.data(), png.size(), PNGCodec::FORMAT_RGBA, pixels,
                          w, h);
}

// 3x2 RGBA pixels with values that make every predictor matter.
const Bytes kPixels = {10, 200, 30,  255, 250, 5,   60,  128, 7,  7,  7,  0,
                       90, 91,  250, 1,   3,   240, 100, 200, 33, 66, 99, 255};

}  // namespace

TEST(PNGCodecTest, DecodesEveryRowFilter) {
  for (int filter = 0; filter <= 4; ++filter) {
    SCOPED_TRACE(filter);
    Bytes pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(
        Decode(Png({}, Filtered(kPixels, 3, 4, filter)), &pixels, &w, &h));
    EXPECT_EQ(3, w);
    EXPECT_EQ(2, h);
    EXPECT_EQ(kPixels, pixels);
  }
}

TEST(PNGCodecTest, RGBGetsOpaqueAlpha) {
  const Bytes rgb = {1, 2, 3, 4, 5, 6};
  Header header;
  header.width = 2;
  header.height = 1;
  header.color_type = 2;
  Bytes pixels;
  int w = 0, h = 0;
  // Filter 1 stores this row as 1, 2, 3, 3, 3, 3, so it decodes correctly only if the left
  // neighbour is taken three bytes back, not four.
  ASSERT_TRUE(Decode(Png(header, Filtered(rgb, 2, 3, 1)), &pixels, &w, &h));
  EXPECT_EQ((Bytes{1, 2, 3, 255, 4, 5, 6, 255}), pixels);
}

TEST(PNGCodecTest, RejectsMalformedOrUnsupportedImages) {
  const Bytes raw = Filtered(kPixels, 3, 4, 0);
  const Bytes good = Png({}, raw);
  // Changes the header alone; the image data still belongs to the default 3x2 RGBA image.
  auto with_header = [&raw](auto change) {
    Header header;
    change(header);
    return Png(header, raw);
  };
  Bytes bad_crc = good;
  // Skips 8 bytes of signature, 8 of length and type and 13 of data, landing on byte 29, the first
  // of the checksum.
  bad_crc[8 + 8 + 13] ^= 1;  // IHDR's checksum.
  Bytes bad_signature = good;
  bad_signature[1] = 'p';
  Bytes long_raw = raw;
  long_raw.push_back(0);
  // IEND carries no data, so the whole chunk is 12 bytes.
  Bytes no_end(good.begin(), good.end() - 12);
  Bytes unknown_critical = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  AppendChunk(&unknown_critical, "IHDR", HeaderData({}));
  // The upper-case first letter leaves bit 0x20 clear, which marks the chunk as critical. It
  // follows the header so that the refusal is not due to a misplaced IHDR.
  AppendChunk(&unknown_critical, "ABCD", {});
  AppendChunk(&unknown_critical, "IDAT", Compress(raw));
  AppendChunk(&unknown_critical, "IEND", {});
  Bytes no_data = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  AppendChunk(&no_data, "IHDR", HeaderData({}));
  AppendChunk(&no_data, "IEND", {});
  Bytes bad_filter = raw;
  // Byte 0 is the first row's filter type, and 4 is the highest one known.
  bad_filter[0] = 5;

  struct {
    const char* name;
    Bytes png;
  } cases[] = {
      {"empty", {}},
      {"signature only", Bytes(good.begin(), good.begin() + 8)},
      {"bad signature", bad_signature},
      {"bad checksum", bad_crc},
      {"truncated", Bytes(good.begin(), good.end() - 1)},
      {"no IEND", no_end},
      {"no image data", no_data},
      {"unknown critical chunk", unknown_critical},
      {"data too short", Png({}, Bytes(raw.begin(), raw.end() - 1))},
      {"data too long", Png({}, long_raw)},
      {"unknown filter", Png({}, bad_filter)},
      {"16-bit", with_header([](Header& h) { h.depth = 16; })},
      {"palette", with_header([](Header& h) { h.color_type = 3; })},
      {"grey", with_header([](Header& h) { h.color_type = 0; })},
      {"interlaced", with_header([](Header& h) { h.interlace = 1; })},
      {"zero width", with_header([](Header& h) { h.width = 0; })},
      {"too many pixels", with_header([](Header& h) {
         // 8192 x 2049 is 2^24 + 8192 pixels, a single row over the limit.
         h.width = 1 << 13;
         h.height = (1 << 11) + 1;
       })},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes pixels;
    // Starting at -1 shows that a refused image leaves the width unwritten.
    int w = -1, h = -1;
    EXPECT_FALSE(Decode(c.png, &pixels, &w, &h));
    EXPECT_EQ(-1, w);
  }
}

TEST(PNGCodecTest, AncillaryChunksAndPaletteSuggestionAreSkipped) {
  const Bytes raw = Filtered(kPixels, 3, 4, 2);
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  AppendChunk(&png, "IHDR", HeaderData({}));
  // The lower-case first letter marks this chunk as ancillary, so the decoder passes over it.
  AppendChunk(&png, "tEXt", {'a', 0, 'b'});
  // PLTE has a critical chunk's upper-case letter and is skipped by name.
  AppendChunk(&png, "PLTE", {0, 0, 0});
  const Bytes compressed = Compress(raw);
  // Image data split over two chunks.
  AppendChunk(&png, "IDAT", Bytes(compressed.begin(), compressed.begin() + 5));
  // Neither part is a complete zlib stream, so the test passes only if the decoder joins them.
  AppendChunk(&png, "IDAT", Bytes(compressed.begin() + 5, compressed.end()));
  AppendChunk(&png, "IEND", {});
  Bytes pixels;
  int w = 0, h = 0;
  ASSERT_TRUE(Decode(png, &pixels, &w, &h));
  EXPECT_EQ(kPixels, pixels);
}

}  // namespace gfx
