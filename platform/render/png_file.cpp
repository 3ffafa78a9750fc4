/*
 * Streams a picture into a PNG file without holding a second copy of it. The vector overload wraps
 * its pixels as a row source and calls the other one, which writes the signature, the header
 * chunk, the compressed rows and the end chunk in that fixed order. Failures travel back as false
 * through the helpers, and the public functions log them.
 */
#include "platform/render/png_file.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/core/log.h"

namespace engine {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

void putBigEndian(std::uint8_t* out, std::uint32_t v) {
  out[0] = static_cast<std::uint8_t>(v >> 24);
  out[1] = static_cast<std::uint8_t>(v >> 16);
  out[2] = static_cast<std::uint8_t>(v >> 8);
  out[3] = static_cast<std::uint8_t>(v);
}

// The size field counts the data alone, while the checksum covers the type and the data but not
// the size. `type` must have four characters.
bool writeChunk(std::FILE* f, const char* type, const std::uint8_t* data, std::size_t size) {
  std::uint8_t head[8];
  putBigEndian(head, static_cast<std::uint32_t>(size));
  std::copy(type, type + 4, head + 4);
  uLong crc = crc32(0L, head + 4, 4);
  if (size > 0) crc = crc32(crc, data, static_cast<uInt>(size));
  std::uint8_t tail[4];
  putBigEndian(tail, static_cast<std::uint32_t>(crc));
  return std::fwrite(head, 1, 8, f) == 8 && (size == 0 || std::fwrite(data, 1, size, f) == size) &&
         std::fwrite(tail, 1, 4, f) == 4;
}

// The pixel rows deflated one at a time, each with the "sub" filter (the difference from the
// pixel to its left), which suits the game's smooth gradients; only a row and the compressor's
// window are held beside the picture.
bool writeRows(std::FILE* f, int width, int height, const std::function<const std::uint8_t*(int)>& source) {
  z_stream z{};
  if (deflateInit(&z, 6) != Z_OK) return false;
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  // One extra byte in front holds the row's filter number.
  std::vector<std::uint8_t> row(stride + 1);
  std::vector<std::uint8_t> out(1 << 16);
  bool ok = true;
  const auto drain = [&](int flush) {
    // A full output buffer may mean that more is waiting, so the loop runs until some space is
    // left. Z_BUF_ERROR, which only says that no progress was possible, is not treated as a
    // failure.
    do {
      z.next_out = out.data();
      z.avail_out = static_cast<uInt>(out.size());
      if (deflate(&z, flush) == Z_STREAM_ERROR) return false;
      const std::size_t made = out.size() - z.avail_out;
      // The compressor often keeps its input back and produces nothing; no empty chunk is written
      // then.
      if (made > 0 && !writeChunk(f, "IDAT", out.data(), made)) return false;
    } while (z.avail_out == 0);
    return true;
  };
  for (int y = 0; y < height && ok; ++y) {
    const std::uint8_t* line = source(y);
    // A source may end early with null; the byte count after the loop then turns this into a
    // failure.
    if (!line) break;
    row[0] = 1;  // sub
    // Compares each byte with the same channel four bytes back in the unfiltered line, modulo 256:
    // 10 after 250 is stored as 16, and a reader gets 10 back from 16 + 250. The first pixel is
    // stored as it is.
    for (std::size_t i = 0; i < stride; ++i)
      row[i + 1] = static_cast<std::uint8_t>(line[i] - (i >= 4 ? line[i - 4] : 0));
    z.next_in = row.data();
    z.avail_in = static_cast<uInt>(row.size());
    ok = drain(Z_NO_FLUSH);
  }
  // Finishes the stream only when every row went in. deflateEnd runs on success and failure alike
  // to free the compressor's memory.
  ok = ok && z.total_in == static_cast<uLong>(height) * (stride + 1) && drain(Z_FINISH);
  deflateEnd(&z);
  return ok;
}

}  // namespace

bool writePng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
  // Checked before any row pointer is formed, so the rows handed out below stay inside the vector.
  if (width <= 0 || height <= 0 ||
      rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    log::error("screenshot: no picture to write");
    return false;
  }
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  return writePng(path, width, height, [&](int y) { return rgba.data() + static_cast<std::size_t>(y) * stride; });
}

bool writePng(const std::filesystem::path& path, int width, int height,
              const std::function<const std::uint8_t*(int)>& row) {
  if (width <= 0 || height <= 0) {
    log::error("screenshot: no picture to write");
    return false;
  }
  // unique_ptr skips the deleter for a null pointer, so a failed open needs no special case here.
  File f(std::fopen(path.c_str(), "wb"), &std::fclose);
  static constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The three bytes left at zero select the standard compression and filter methods and no
  // interlacing.
  std::uint8_t header[13] = {};
  putBigEndian(header, static_cast<std::uint32_t>(width));
  putBigEndian(header + 4, static_cast<std::uint32_t>(height));
  header[8] = 8;  // bits a channel
  header[9] = 6;  // RGBA
  // The chain stops at the first failure, and the open check must come first. The flush brings out
  // write errors still hidden in the stream's buffer, which closing through the deleter would not
  // report.
  const bool ok = f && std::fwrite(kSignature.data(), 1, kSignature.size(), f.get()) == kSignature.size() &&
                  writeChunk(f.get(), "IHDR", header, sizeof header) && writeRows(f.get(), width, height, row) &&
                  writeChunk(f.get(), "IEND", nullptr, 0) && std::fflush(f.get()) == 0;
  if (!ok) {
    log::error("screenshot: could not write " + path.string());
    return false;
  }
  return true;
}

}  // namespace engine
