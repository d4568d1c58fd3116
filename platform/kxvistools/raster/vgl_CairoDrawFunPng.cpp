// Writing the rasteriser's image as a PNG file, filtered and compressed for plots.
#include <cairo.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kxvistools/raster/vgl_CairoDrawFun.h"
#include "kxvistools/raster/vgl_RunDeflate.h"

namespace {

// The file's bytes as they are made: in room the caller has at hand (memory already touched,
// or to be touched once in large pages), and in a string once they outgrow it or when there is
// no such room. The string is given room for the worst case at once, but not filled: its pages
// are touched only as the bytes are appended, each once.
class PngBytes {
 public:
  PngBytes(std::string& heap, unsigned char* room, std::size_t roomSize)
      : m_heap(heap), m_room(room), m_roomSize(room != nullptr ? roomSize : 0) {}
  void Clear() {
    m_size = 0;
    m_heap.clear();
  }
  // The most the bytes may come to.
  void Expect(std::size_t bytes) {
    m_expected = bytes;
    if (m_room == nullptr) m_heap.reserve(bytes);
  }
  void Append(const void* p, std::size_t n) {
    if (m_room != nullptr && n > m_roomSize - m_size) ToHeap();
    if (m_room != nullptr) {
      std::memcpy(m_room + m_size, p, n);
      m_size += n;
    } else {
      m_heap.append(static_cast<const char*>(p), n);
    }
  }
  std::size_t Size() const { return m_room != nullptr ? m_size : m_heap.size(); }
  unsigned char* Data() {
    return m_room != nullptr ? m_room : reinterpret_cast<unsigned char*>(m_heap.data());
  }

 private:
  void ToHeap() {
    m_heap.reserve(std::max(m_expected, 2 * m_size));
    m_heap.assign(reinterpret_cast<const char*>(m_room), m_size);
    m_room = nullptr;
  }
  std::string& m_heap;
  unsigned char* m_room;
  std::size_t m_roomSize;
  std::size_t m_size = 0;
  std::size_t m_expected = 0;
};

// The CRC-32 each PNG chunk ends with (the reflected polynomial 0xEDB88320), eight bytes a
// step: each table gives a byte's share of the remainder as many bytes further on.
struct PngCrcTables {
  std::uint32_t t[8][256];
};
constexpr PngCrcTables MakePngCrcTables() {
  PngCrcTables c{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t v = n;
    for (int k = 0; k < 8; ++k) v = (v & 1) != 0 ? 0xEDB88320u ^ (v >> 1) : v >> 1;
    c.t[0][n] = v;
  }
  for (int s = 1; s < 8; ++s)
    for (std::uint32_t n = 0; n < 256; ++n)
      c.t[s][n] = (c.t[s - 1][n] >> 8) ^ c.t[0][c.t[s - 1][n] & 0xFF];
  return c;
}
constexpr PngCrcTables kPngCrc = MakePngCrcTables();

std::uint32_t PngCrc(const unsigned char* p, std::size_t n) {
  const auto& t = kPngCrc.t;
  std::uint32_t c = 0xFFFFFFFFu;
  for (; n >= 8; n -= 8, p += 8) {
    const std::uint32_t a =
        c ^ (p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24);
    c = t[7][a & 0xFF] ^ t[6][(a >> 8) & 0xFF] ^ t[5][(a >> 16) & 0xFF] ^ t[4][a >> 24] ^
        t[3][p[4]] ^ t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
  }
  for (; n > 0; --n, ++p) c = t[0][(c ^ *p) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Appends a PNG chunk: its length, type, data and the CRC of type and data.
void AppendChunk(PngBytes& out, const char type[4], const unsigned char* data, std::size_t size) {
  unsigned char word[4];
  auto put = [&word](std::uint32_t v) {
    for (int k = 0; k < 4; ++k) word[k] = static_cast<unsigned char>(v >> (24 - 8 * k));
  };
  put(static_cast<std::uint32_t>(size));
  out.Append(word, 4);
  const std::size_t start = out.Size();
  out.Append(type, 4);
  if (size > 0) out.Append(data, size);
  put(PngCrc(out.Data() + start, out.Size() - start));
  out.Append(word, 4);
}

void PutWord(unsigned char* at, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) at[k] = static_cast<unsigned char>(v >> (24 - 8 * k));
}

// The Adler-32 checksum the zlib stream ends with, kept here rather than by the deflate
// encoder: the writer knows where a row holds runs of zeros (pixels equal to those above),
// which change the sums in one step, while an encoder would add up every byte of them.
class Adler {
 public:
  void Bytes(const unsigned char* p, std::size_t n) {
    while (n > 0) {
      const std::size_t take = std::min(n, kMost - m_pending);
      std::size_t k = 0;
#if defined(__SSE2__)
      // Sixteen bytes at a time: the sum of the bytes goes to a, and to b the sum a had before
      // them sixteen times over plus each byte as often as it is added to a (16 for the first
      // down to 1 for the last).
      const __m128i zero = _mm_setzero_si128();
      const __m128i early = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
      const __m128i late = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
      for (; k + 16 <= take; k += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k));
        const __m128i sums = _mm_sad_epu8(v, zero);
        const __m128i weighted = _mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(v, zero), early),
                                               _mm_madd_epi16(_mm_unpackhi_epi8(v, zero), late));
        const __m128i pairs = _mm_add_epi32(weighted, _mm_shuffle_epi32(weighted, 0x4E));
        const __m128i all = _mm_add_epi32(pairs, _mm_shuffle_epi32(pairs, 0xB1));
        m_b += 16 * m_a + static_cast<std::uint32_t>(_mm_cvtsi128_si32(all));
        m_a += static_cast<std::uint32_t>(_mm_cvtsi128_si32(sums) +
                                          _mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums)));
      }
#endif
      for (; k < take; ++k) {
        m_a += p[k];
        m_b += m_a;
      }
      p += take;
      n -= take;
      m_pending += take;
      if (m_pending == kMost) Reduce();
    }
  }
  void Zeros(std::size_t n) {
    m_b = static_cast<std::uint32_t>((m_b + static_cast<std::uint64_t>(m_a) * n) % kModulus);
    Reduce();
  }
  std::uint32_t Value() {
    Reduce();
    return m_b << 16 | m_a;
  }

 private:
  static constexpr std::uint32_t kModulus = 65521;
  // Bytes that may be added before the sums are reduced with no risk of overflow (zlib's NMAX).
  static constexpr std::size_t kMost = 5552;
  void Reduce() {
    m_a %= kModulus;
    m_b %= kModulus;
    m_pending = 0;
  }
  std::uint32_t m_a = 1, m_b = 0;
  std::size_t m_pending = 0;
};

// Writes the ARGB32 image as 8-bit RGB, or RGBA when some pixel is not opaque, compressed with
// runs of the byte before as the only matches (vgl_RunDeflate): a general matcher costs
// several passes over the pixels, while a plot image of flat colours compresses almost as well
// by its runs. Each row is
// filtered against the row above it: a plot is mostly rows that repeat the one above (the page,
// the vertical grid lines and axes, a dense curve's band), which the filter turns into long
// runs of zeros, the cheapest data to match and the smallest to store. An opaque image
// (a plot on its white page) leaves out the alpha channel that would say so on every pixel,
// a quarter of the bytes to filter and compress. Each row is converted and filtered in one
// pass, a pixel equal to the one above it becoming zeros without a look at its channels, and
// handed to the encoder straight; no second image is made, and the image is read once: it is
// written as opaque until a pixel that is not turns up, which starts it again with the alpha
// channel (a pixel equal to the one above has the alpha already looked at). The compressed data
// goes straight into its chunk of the file. Cairo stores premultiplied alpha; PNG wants it
// straight. The row comes from `spare` when it has room for it, and the encoder works in
// `encoderRoom` when it is given one (vgl_RunDeflate::kRoom bytes).
bool EncodeFastPNG(cairo_surface_t* surface, PngBytes& out, unsigned char* spare,
                   std::size_t spareSize, unsigned char* encoderRoom, bool opaque) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  if (data == nullptr || width <= 0 || height <= 0) return false;
  auto pixels = [&](int r) {
    return reinterpret_cast<const std::uint32_t*>(data + static_cast<long>(r) * stride);
  };
  const std::size_t channels = opaque ? 3 : 4;
  // The channels of a pixel as PNG stores them.
  auto straight = [opaque](std::uint32_t p, unsigned char* to) {
    unsigned red = (p >> 16) & 0xFF, green = (p >> 8) & 0xFF, blue = p & 0xFF;
    to[0] = static_cast<unsigned char>(red);
    to[1] = static_cast<unsigned char>(green);
    to[2] = static_cast<unsigned char>(blue);
    if (opaque) return;
    const unsigned a = p >> 24;
    if (a != 0xFF && a != 0) {
      to[0] = static_cast<unsigned char>((red * 255 + a / 2) / a);
      to[1] = static_cast<unsigned char>((green * 255 + a / 2) / a);
      to[2] = static_cast<unsigned char>((blue * 255 + a / 2) / a);
    }
    to[3] = static_cast<unsigned char>(a);
  };
  const std::size_t rowSize = 1 + static_cast<std::size_t>(width) * channels;
  std::vector<unsigned char> rowOfItsOwn;
  unsigned char* row = spare;
  if (spare == nullptr || rowSize > spareSize) {
    rowOfItsOwn.resize(rowSize);
    row = rowOfItsOwn.data();
  }
  // The file up to the compressed data: the signature, the header chunk, and the length
  // (filled in at the end) and type of the data chunk, which then starts with zlib's header.
  static const char kSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1A', '\n'};
  out.Clear();
  out.Append(kSignature, 8);
  unsigned char header[13] = {};
  PutWord(header, static_cast<std::uint32_t>(width));
  PutWord(header + 4, static_cast<std::uint32_t>(height));
  header[8] = 8;               // bits per channel
  header[9] = opaque ? 2 : 6;  // RGB, or RGB with alpha
  AppendChunk(out, "IHDR", header, sizeof header);
  const std::size_t chunk = out.Size();
  out.Append("\0\0\0\0IDAT", 8);
  // The zlib format's header for a 32 kB window at the fastest level (or a strategy of its own):
  // the stream is made raw, its checksum kept here.
  out.Append("\x78\x01", 2);
  // Gone before a second try with alpha, which works in the same room.
  std::optional<vgl_RunDeflate> deflater;
  deflater.emplace(encoderRoom, encoderRoom != nullptr ? vgl_RunDeflate::kRoom : 0);
  // The most the stream may come to: stored blocks, or codes of at most 9 bits a byte.
  const std::size_t filtered = rowSize * static_cast<std::size_t>(height);
  out.Expect(out.Size() + filtered + filtered / 8 + 64);
  Adler adler;
  bool opaqueSoFar = true;
  unsigned char here[4], above[4];
  for (int r = 0; r < height && opaqueSoFar; ++r) {
    const std::uint32_t* from = pixels(r);
    const std::uint32_t* prior = r > 0 ? pixels(r - 1) : nullptr;
    unsigned char* to = row + 1;
    row[0] = 2;  // the Up filter: each byte less the one above it (zero above the first row)
    adler.Bytes(row, 1);
    for (int c = 0; c < width;) {
      if (prior != nullptr) {
        // A run of pixels equal to those above, four or two at a time, is a run of zeros.
        int end = c;
#if defined(__SSE2__)
        for (; end + 4 <= width; end += 4) {
          const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + end));
          const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(prior + end));
          if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, b)) != 0xFFFF) break;
        }
#endif
        for (std::uint64_t a = 0, b = 0; end + 2 <= width; end += 2) {
          std::memcpy(&a, from + end, sizeof a);
          std::memcpy(&b, prior + end, sizeof b);
          if (a != b) break;
        }
        while (end < width && from[end] == prior[end]) ++end;
        if (end > c) {
          const std::size_t zeros = static_cast<std::size_t>(end - c) * channels;
          std::memset(to + static_cast<std::size_t>(c) * channels, 0, zeros);
          adler.Zeros(zeros);
          c = end;
          continue;
        }
      }
      // A run of pixels that differ from those above (the whole first row), converted in one
      // loop and added to the checksum at once.
      int end = c + 1;
      if (prior == nullptr)
        end = width;
      else
        while (end < width && from[end] != prior[end]) ++end;
      unsigned char* const first = to + static_cast<std::size_t>(c) * channels;
      unsigned char* at = first;
      if (opaque && prior != nullptr) {
        for (int k = c; k < end; ++k, at += 3) {
          const std::uint32_t p = from[k], q = prior[k];
          if (p >> 24 != 0xFF) break;
          at[0] = static_cast<unsigned char>((p >> 16) - (q >> 16));
          at[1] = static_cast<unsigned char>((p >> 8) - (q >> 8));
          at[2] = static_cast<unsigned char>(p - q);
        }
      } else if (opaque) {
        for (int k = c; k < end; ++k, at += 3) {
          const std::uint32_t p = from[k];
          if (p >> 24 != 0xFF) break;
          at[0] = static_cast<unsigned char>(p >> 16);
          at[1] = static_cast<unsigned char>(p >> 8);
          at[2] = static_cast<unsigned char>(p);
        }
      } else {
        for (int k = c; k < end; ++k, at += 4) {
          straight(from[k], here);
          if (prior == nullptr) {
            for (std::size_t i = 0; i < 4; ++i) at[i] = here[i];
          } else {
            straight(prior[k], above);
            for (std::size_t i = 0; i < 4; ++i)
              at[i] = static_cast<unsigned char>(here[i] - above[i]);
          }
        }
      }
      if (at != first + static_cast<std::size_t>(end - c) * channels) {
        opaqueSoFar = false;  // a pixel that is not opaque
        break;
      }
      adler.Bytes(first, static_cast<std::size_t>(at - first));
      c = end;
    }
    if (!opaqueSoFar) break;
    deflater->Write(row, rowSize, r + 1 == height);
    const std::string_view made = deflater->Take();
    out.Append(made.data(), made.size());
  }
  deflater.reset();
  if (!opaqueSoFar) return EncodeFastPNG(surface, out, spare, spareSize, encoderRoom, false);
  unsigned char sum[4];
  PutWord(sum, adler.Value());
  out.Append(sum, 4);
  const std::size_t size = out.Size() - (chunk + 8);
  PutWord(out.Data() + chunk, static_cast<std::uint32_t>(size));
  unsigned char crc[4];
  PutWord(crc, PngCrc(out.Data() + chunk + 4, size + 4));
  out.Append(crc, 4);
  AppendChunk(out, "IEND", nullptr, 0);
  return true;
}

}  // namespace

bool vgl_CairoDrawFun::EncodePNG(std::string& bytes) {
  if (m_kind != Kind::Image) {
    m_error = "only an image can be written as PNG";
    return false;
  }
  DrawQueuedPoints();
  cairo_surface_flush(m_surface);
  PngBytes out(bytes, nullptr, 0);
  if (!EncodeFastPNG(m_surface, out, nullptr, 0, nullptr, true)) {
    m_error = "cannot encode the image as PNG";
    return false;
  }
  return true;
}

bool vgl_CairoDrawFun::EncodePNG(std::string_view& bytes) {
  bytes = {};
  if (m_kind != Kind::Image) {
    m_error = "only an image can be written as PNG";
    return false;
  }
  DrawQueuedPoints();
  cairo_surface_flush(m_surface);
  // The row first (at its widest, with alpha), the encoder's room, the file's bytes after them.
  const auto width = static_cast<std::size_t>(cairo_image_surface_get_width(m_surface));
  const std::size_t rowRoom = (1 + 4 * width + 63) / 64 * 64;
  const std::size_t before = rowRoom + vgl_RunDeflate::kRoom;
  std::size_t spareSize = 0;
  unsigned char* spare = m_memory != nullptr ? m_memory->Spare(spareSize) : nullptr;
  if (spare == nullptr || spareSize <= before) spare = nullptr;
  PngBytes out(m_png, spare != nullptr ? spare + before : nullptr,
               spare != nullptr ? spareSize - before : 0);
  if (!EncodeFastPNG(m_surface, out, spare, spare != nullptr ? rowRoom : 0,
                     spare != nullptr ? spare + rowRoom : nullptr, true)) {
    m_error = "cannot encode the image as PNG";
    return false;
  }
  bytes = std::string_view(reinterpret_cast<const char*>(out.Data()), out.Size());
  return true;
}

bool vgl_CairoDrawFun::WritePNG(const std::string& path) {
  std::string bytes;
  if (m_kind != Kind::Image) return EncodePNG(bytes);  // which says why it cannot
  std::FILE* file = EncodePNG(bytes) ? std::fopen(path.c_str(), "wb") : nullptr;
  const bool written =
      file != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool closed = file != nullptr && std::fclose(file) == 0;
  if (!written || !closed) {
    m_error = std::string("cannot write ") + path + ": " +
              cairo_status_to_string(CAIRO_STATUS_WRITE_ERROR);
    return false;
  }
  return true;
}
