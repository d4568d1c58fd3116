// The PNG writer's own deflate encoder gives zlib's bytes for the settings the writer used to
// give zlib (level 1, run-length strategy, raw 32 kB window, memory level 8), for the same input
// in the same pieces, and its stream inflates back to the input.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "buildpaths/BuildPaths.h"
#include "kxvistools/raster/vgl_RunDeflate.h"

namespace {

namespace fs = std::filesystem;

// The input cut into pieces of `piece` bytes (one piece when 0), as a writer hands it over.
std::vector<std::string_view> Pieces(std::string_view data, std::size_t piece) {
  std::vector<std::string_view> pieces;
  if (piece == 0 || data.empty()) return {data};
  for (std::size_t at = 0; at < data.size(); at += piece) pieces.push_back(data.substr(at, piece));
  return pieces;
}

const unsigned char* Bytes(std::string_view s) {
  return reinterpret_cast<const unsigned char*>(s.data());
}

std::string ZlibBytes(const std::vector<std::string_view>& pieces) {
  z_stream z{};
  EXPECT_EQ(deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_RLE), Z_OK);
  std::string out;
  unsigned char staged[1 << 14];
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    const bool last = k + 1 == pieces.size();
    z.next_in = const_cast<unsigned char*>(Bytes(pieces[k]));
    z.avail_in = static_cast<uInt>(pieces[k].size());
    int status = Z_OK;
    do {
      z.next_out = staged;
      z.avail_out = sizeof staged;
      status = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
      out.append(reinterpret_cast<const char*>(staged), sizeof staged - z.avail_out);
    } while ((z.avail_in > 0 || (last && status == Z_OK)) && status != Z_STREAM_ERROR);
    EXPECT_EQ(status, last ? Z_STREAM_END : Z_OK);
  }
  deflateEnd(&z);
  return out;
}

std::string OurBytes(const std::vector<std::string_view>& pieces, unsigned char* room = nullptr) {
  vgl_RunDeflate encoder(room, room != nullptr ? vgl_RunDeflate::kRoom : 0);
  std::string out;
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    encoder.Write(Bytes(pieces[k]), pieces[k].size(), k + 1 == pieces.size());
    out.append(encoder.Take());
  }
  return out;
}

// The raw stream inflated; "(not a whole stream)" when it is damaged or stops short.
std::string Inflate(std::string_view raw, int windowBits = -15) {
  z_stream z{};
  if (inflateInit2(&z, windowBits) != Z_OK) return "(not a whole stream)";
  z.next_in = const_cast<unsigned char*>(Bytes(raw));
  z.avail_in = static_cast<uInt>(raw.size());
  std::string out;
  unsigned char staged[1 << 15];
  int status = Z_OK;
  do {
    z.next_out = staged;
    z.avail_out = sizeof staged;
    status = inflate(&z, Z_NO_FLUSH);
    out.append(reinterpret_cast<const char*>(staged), sizeof staged - z.avail_out);
  } while (status == Z_OK);
  inflateEnd(&z);
  return status == Z_STREAM_END && z.avail_in == 0 ? out : "(not a whole stream)";
}

bool ZlibIsTheOneCompared() {
  static const bool same = [] {
    const bool is = std::string_view(zlibVersion()) == "1.2.13";
    if (!is)
      std::printf("zlib here is %s, not 1.2.13: only the round trip is checked\n", zlibVersion());
    return is;
  }();
  return same;
}

// Our stream inflates back to the input and, against zlib 1.2.13, is its stream byte for byte.
void ExpectZlibsBytes(const std::string& data, std::size_t piece, const std::string& what) {
  SCOPED_TRACE(what + " (" + std::to_string(data.size()) + " bytes in pieces of " +
               std::to_string(piece) + ")");
  const auto pieces = Pieces(data, piece);
  const std::string ours = OurBytes(pieces);
  EXPECT_TRUE(Inflate(ours) == data) << "does not inflate back to the input";
  if (!ZlibIsTheOneCompared()) return;
  const std::string theirs = ZlibBytes(pieces);
  ASSERT_EQ(ours.size(), theirs.size());
  const auto differ = std::mismatch(ours.begin(), ours.end(), theirs.begin());
  EXPECT_TRUE(differ.first == ours.end())
      << "first difference at byte " << (differ.first - ours.begin()) << " of " << ours.size();
}

std::string RandomBytes(std::size_t n, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::string s(n, '\0');
  for (auto& c : s) c = static_cast<char>(random() & 0xFF);
  return s;
}

// Filtered rows of a plot-like picture: mostly rows of zeros (a row like the one above), rows
// of a few changed pixels, and now and then a row of noise.
std::string PlotRows(std::size_t rowSize, std::size_t rows, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::string s;
  for (std::size_t r = 0; r < rows; ++r) {
    std::string row(rowSize, '\0');
    row[0] = 2;
    const unsigned kind = random() % 10;
    if (kind == 0) {
      for (std::size_t k = 1; k < rowSize; ++k) row[k] = static_cast<char>(random() & 0xFF);
    } else if (kind < 5) {
      for (unsigned n = random() % 40; n > 0; --n)
        row[1 + random() % (rowSize - 1)] = static_cast<char>(random() % 3 == 0 ? 0x40 : 0xC0);
    }
    s += row;
  }
  return s;
}

// Literals with counts of a Fibonacci series, 1, 2, 3, 5 ... 4181 (a block of 10,944 symbols;
// with the block's end, of count 1, the code is a chain 18 deep), past the 15 bits a code may
// take: cut back. Each is put next where it repeats the byte before at most twice, so that
// none makes a run and every count stays as it is; `first` is the symbol of the smallest count.
std::string SkewedLiterals(char first) {
  constexpr int kSymbols = 18;
  std::vector<std::uint32_t> left(kSymbols);
  std::uint32_t a = 1, b = 2;
  for (auto& n : left) {
    n = a;
    const std::uint32_t next = a + b;
    a = b;
    b = next;
  }
  std::string s;
  for (;;) {
    int pick = -1;
    for (int k = 0; k < kSymbols; ++k) {
      const char c = static_cast<char>(first + k);
      const bool third =
          s.size() >= 3 && s[s.size() - 1] == c && s[s.size() - 2] == c && s[s.size() - 3] == c;
      if (left[k] > 0 && !third && (pick < 0 || left[k] > left[pick])) pick = k;
    }
    if (pick < 0) break;
    s += static_cast<char>(first + pick);
    --left[pick];
  }
  return s;
}

TEST(RunDeflate, GivesZlibsBytesForRunsAroundTheirLimits) {
  ExpectZlibsBytes("", 0, "nothing");
  ExpectZlibsBytes("x", 0, "one byte");
  ExpectZlibsBytes("xx", 0, "two bytes");
  for (std::size_t length :
       {1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  17,  34,  66,  130, 226,
        227, 256, 257, 258, 259, 260, 261, 262, 263, 515, 516, 517, 518, 774, 1000}) {
    const std::string run(length, 'c');
    // A run inside the data, at the very end (the look-ahead short), and at the start (no byte
    // before the first to repeat).
    ExpectZlibsBytes("ab" + run + "d", 0, "run of " + std::to_string(length) + " inside");
    ExpectZlibsBytes("ab" + run, 0, "run of " + std::to_string(length) + " at the end");
    ExpectZlibsBytes(run + "ab", 0, "run of " + std::to_string(length) + " at the start");
    // The same in pieces of one and of seven bytes: the parse waits for the look-ahead.
    ExpectZlibsBytes("ab" + run + "d" + run, 1, "runs in bytes");
    ExpectZlibsBytes("ab" + run + "d" + run, 7, "runs in pieces");
  }
}

TEST(RunDeflate, GivesZlibsBytesForLongInputsInEveryBlockKind) {
  const std::string noise = RandomBytes(300000, 1);
  // Noise is stored, while its block is still in the window: whether it is depends on where
  // the pieces end, which decides when the window slides.
  for (std::size_t piece : {0, 1, 1000, 4097, 65536, 70001})
    ExpectZlibsBytes(noise, piece, "noise");
  // Short noise and short text of four letters, where stored, fixed and own codes come out
  // within a byte of each other.
  for (std::size_t size = 1; size <= 80; ++size) {
    ExpectZlibsBytes(RandomBytes(size, 1), 0, "short noise");
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
      std::mt19937 random(seed);
      std::string letters;
      for (std::size_t k = 0; k < size / 2; ++k) letters += static_cast<char>('a' + random() % 4);
      ExpectZlibsBytes(letters, 0, "short text");
    }
  }
  // Blocks of a full symbol buffer, many windows long.
  for (std::size_t rowSize : {301, 2401, 6001})
    ExpectZlibsBytes(PlotRows(rowSize, 1200, static_cast<std::uint32_t>(rowSize)), rowSize,
                     "plot rows of " + std::to_string(rowSize));
  // Noise broken by runs: stored, fixed and dynamic blocks in turn.
  std::string mixed;
  std::mt19937 random(7);
  for (int k = 0; k < 400; ++k) {
    mixed += RandomBytes(random() % 3000, static_cast<std::uint32_t>(k));
    mixed.append(random() % 2000, static_cast<char>(random() & 0xFF));
    mixed += std::string(random() % 50, 'a') + "text of a plot's axis 0.125 0.250 ";
  }
  for (std::size_t piece : {0, 997}) ExpectZlibsBytes(mixed, piece, "noise and runs");
  // Tail runs of every length after a full block's worth of literals.
  for (std::size_t tail : {0, 1, 2, 3, 258, 259})
    ExpectZlibsBytes(RandomBytes(16383, 3) + std::string(tail, 'z'), 0, "a full block then more");
}

TEST(RunDeflate, GivesZlibsBytesWhereCodesOutgrowTheirLimit) {
  for (char first : {'\0', 'A', '\xF0'}) {
    const std::string skewed = SkewedLiterals(first);
    ExpectZlibsBytes(skewed, 0, "skewed literals");
    ExpectZlibsBytes(skewed + skewed, 512, "skewed literals twice");
  }
}

TEST(RunDeflate, GivesTheSameBytesInTheRoomItIsGivenAndStaysInIt) {
  // The room and the bytes after it written over first, so that nothing the encoder finds there
  // counts and a write past its end shows; noise whose stream outgrows the room, in one piece
  // and in rows, and plot rows.
  constexpr std::size_t kBefore = 7, kAfter = 4096;
  std::vector<unsigned char> memory(kBefore + vgl_RunDeflate::kRoom + kAfter, 0xA5);
  unsigned char* room = memory.data() + kBefore;
  const std::string noise = RandomBytes(400000, 5);
  const std::string rows = PlotRows(2401, 300, 9);
  for (const auto& pieces : {Pieces(noise, 0), Pieces(noise, 3001), Pieces(rows, 2401)})
    EXPECT_TRUE(OurBytes(pieces, room) == OurBytes(pieces));
  EXPECT_EQ(std::count(memory.begin() + kBefore + vgl_RunDeflate::kRoom, memory.end(), 0xA5),
            static_cast<long>(kAfter));
}

// Each picture's data (its rows as the writer filters them) through both encoders in rows.
struct Picture {
  std::string rows;
  std::size_t rowSize = 0;
  std::string stream;  // the zlib stream the file holds
};

bool ReadPicture(const fs::path& path, Picture& picture) {
  std::ifstream in(path, std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto word = [&file](std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(file[at]) << 24 |
                                      static_cast<unsigned char>(file[at + 1]) << 16 |
                                      static_cast<unsigned char>(file[at + 2]) << 8 |
                                      static_cast<unsigned char>(file[at + 3]));
  };
  std::uint32_t width = 0, channels = 0;
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::uint32_t size = word(at);
    const std::string type = file.substr(at + 4, 4);
    if (type == "IHDR") {
      width = word(at + 8);
      if (file[at + 16] != 8) return false;  // bits a channel
      const int colour = file[at + 17];
      channels = colour == 2 ? 3 : colour == 6 ? 4 : colour == 0 ? 1 : colour == 4 ? 2 : 0;
      if (channels == 0 || file[at + 20] != 0) return false;  // palette or interlaced
    }
    if (type == "IDAT") picture.stream += file.substr(at + 8, size);
    at += 12 + size;
  }
  picture.rowSize = 1 + static_cast<std::size_t>(width) * channels;
  picture.rows = Inflate(picture.stream, 15);
  return width > 0 && picture.rows.size() % picture.rowSize == 0;
}

TEST(RunDeflate, GivesZlibsBytesForEveryPictureOfTheExamplesAndTests) {
  const fs::path root = buildpaths::SourceDir();
  int pictures = 0, writtenByTheWriter = 0;
  for (const char* folder : {"examples", "tests"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      if (entry.path().extension() != ".png") continue;
      Picture picture;
      if (!ReadPicture(entry.path(), picture)) continue;
      ++pictures;
      const std::string name = fs::relative(entry.path(), root).string();
      ExpectZlibsBytes(picture.rows, picture.rowSize, name);
      // A picture the PNG writer made holds the very stream, after zlib's two-byte header and
      // before its checksum.
      const std::string raw = picture.stream.size() > 6
                                  ? picture.stream.substr(2, picture.stream.size() - 6)
                                  : std::string();
      if (picture.stream.compare(0, 2, "\x78\x01") == 0 &&
          raw == OurBytes(Pieces(picture.rows, picture.rowSize)))
        ++writtenByTheWriter;
    }
  }
  EXPECT_GE(pictures, 40);
  // Most pictures there were made by the writer with zlib: their bytes come out again.
  EXPECT_GE(writtenByTheWriter * 2, pictures) << writtenByTheWriter << " of " << pictures;
}

}  // namespace
