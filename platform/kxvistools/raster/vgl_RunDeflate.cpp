// A raw deflate stream whose only matches are runs of the byte before, bit for bit as zlib
// 1.2.13 makes it at level 1 with its run-length strategy (see the header for why). Each rule
// below that decides a bit is zlib's own: where a run is taken, when a block ends, which of
// the three block kinds is written, and how the Huffman code lengths come out of the symbol
// counts, ties and overlong codes included.
#include "kxvistools/raster/vgl_RunDeflate.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace vgl_deflate {

constexpr int kLiterals = 256;
constexpr int kEndOfBlock = 256;
constexpr int kLengthCodes = 29;
constexpr int kLitLenCodes = kLiterals + 1 + kLengthCodes;
constexpr int kDistCodes = 30;
constexpr int kLenLenCodes = 19;
// Room for the leaves and the inner nodes of the largest tree, and the heap that builds it.
constexpr int kHeapSize = 2 * kLitLenCodes + 1;
constexpr int kMaxBits = 15;
constexpr int kMaxLenLenBits = 7;
constexpr int kRepeatLast = 16;  // the length before, 3 to 6 times
constexpr int kZeros3 = 17;      // 3 to 10 zero lengths
constexpr int kZeros11 = 18;     // 11 to 138 zero lengths

constexpr std::size_t kMinRun = 3;
constexpr std::size_t kMaxRun = 258;
constexpr std::size_t kHalfWindow = std::size_t{1} << 15;
constexpr std::size_t kWindow = 2 * kHalfWindow;
// The look-ahead the window keeps for a match and the byte after it.
constexpr std::size_t kMinLookahead = kMaxRun + kMinRun + 1;
// The window slides once the position passes this far into its upper half.
constexpr std::size_t kSlideAt = kHalfWindow + (kHalfWindow - kMinLookahead);
// Symbols a block holds at most: the symbol buffer of memory level 8 less one.
constexpr std::size_t kBlockSymbols = (std::size_t{1} << 14) - 1;

constexpr int kExtraLengthBits[kLengthCodes] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int kExtraDistBits[kDistCodes] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                            6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr int kExtraLenLenBits[kLenLenCodes] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                0, 0, 0, 0, 0, 0, 2, 3, 7};
// The order the code-length code's lengths are sent in.
constexpr unsigned char kLenLenOrder[kLenLenCodes] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                      11, 4,  12, 3, 13, 2, 14, 1, 15};

unsigned Reverse(unsigned code, int length) {
  unsigned r = 0;
  for (int k = 0; k < length; ++k, code >>= 1) r = (r << 1) | (code & 1);
  return r;
}

// The codes of the lengths `len` (0: unused) up to `maxCode`, bit-reversed for sending.
void CanonicalCodes(const std::uint16_t* len, std::uint16_t* code, int maxCode,
                    const std::uint16_t* countOfLength) {
  std::uint16_t next[kMaxBits + 1] = {};
  unsigned c = 0;
  for (int bits = 1; bits <= kMaxBits; ++bits) {
    c = (c + countOfLength[bits - 1]) << 1;
    next[bits] = static_cast<std::uint16_t>(c);
  }
  for (int n = 0; n <= maxCode; ++n) {
    if (len[n] == 0) continue;
    code[n] = static_cast<std::uint16_t>(Reverse(next[len[n]]++, len[n]));
  }
}

// The length code of each run length less three, and the first such length of each code.
struct LengthCodes {
  unsigned char code[kMaxRun - kMinRun + 1];
  int base[kLengthCodes];
  LengthCodes() {
    int length = 0, c = 0;
    for (; c < kLengthCodes - 1; ++c) {
      base[c] = length;
      for (int n = 0; n < (1 << kExtraLengthBits[c]); ++n)
        code[length++] = static_cast<unsigned char>(c);
    }
    // 258 has a code of its own, which would otherwise be the last of code 27's.
    code[length - 1] = static_cast<unsigned char>(c);
    base[c] = 0;
  }
};
const LengthCodes kLengths;

// A tree's leaves and inner nodes: counts, then code lengths and codes.
struct Tree {
  std::uint16_t freq[kHeapSize];
  std::uint16_t len[kHeapSize];
  std::uint16_t code[kHeapSize];
  std::uint16_t dad[kHeapSize];
  int maxCode = 0;
};

// What sets one kind of tree apart: its fixed code's lengths (none for the code-length code),
// extra bits, leaves and longest code.
struct TreeKind {
  const std::uint16_t* fixedLen;
  const int* extra;
  int extraBase;
  int leaves;
  int maxLength;
};

struct FixedCodes {
  Tree litLen;
  Tree dist;
  FixedCodes() {
    std::uint16_t count[kMaxBits + 1] = {};
    constexpr int kAllLitLen = kLitLenCodes + 2;  // two lengths the stream never uses count too
    for (int n = 0; n < kAllLitLen; ++n) {
      litLen.len[n] = n < 144 ? 8 : n < 256 ? 9 : n < 280 ? 7 : 8;
      ++count[litLen.len[n]];
    }
    CanonicalCodes(litLen.len, litLen.code, kAllLitLen - 1, count);
    for (int n = 0; n < kDistCodes; ++n) {
      dist.len[n] = 5;
      dist.code[n] = static_cast<std::uint16_t>(Reverse(static_cast<unsigned>(n), 5));
    }
  }
};
const FixedCodes kFixed;

const TreeKind kLitLenKind{kFixed.litLen.len, kExtraLengthBits, kLiterals + 1, kLitLenCodes,
                           kMaxBits};
const TreeKind kDistKind{kFixed.dist.len, kExtraDistBits, 0, kDistCodes, kMaxBits};
const TreeKind kLenLenKind{nullptr, kExtraLenLenBits, 0, kLenLenCodes, kMaxLenLenBits};

struct Encoder {
  // The stream's last 64 kB at most, as zlib's window holds them: a run reads the byte before
  // it, and a block is stored from here.
  unsigned char window[kWindow];
  std::size_t pos = 0;        // of the next byte to parse, in the window
  std::size_t lookahead = 0;  // bytes after it in the window
  long blockStart = 0;        // where the block began; below 0 once slid out of the window
  bool ended = false;

  // The block's symbols: a literal byte, or kLiterals + a run's length less three.
  std::uint16_t symbols[kBlockSymbols];
  std::size_t symbolCount = 0;
  Tree litLen, dist, lenLen;
  // The bits each symbol is sent with, and how many.
  std::uint32_t symbolBits[kLiterals + kMaxRun - kMinRun + 1];
  unsigned char symbolLength[kLiterals + kMaxRun - kMinRun + 1];

  // Building a tree.
  int heap[kHeapSize];
  int heapLen = 0;
  int heapMax = 0;
  unsigned char depth[kHeapSize];
  std::uint16_t countOfLength[kMaxBits + 1];
  unsigned long dynamicBits = 0;  // the block's size with its own codes, trees included
  unsigned long fixedBits = 0;    // with the fixed codes

  // Output: whole bytes at `outData` up to `outSize`, then up to 31 bits. The bytes are in
  // the room the encoder was given, or in `outHeap` once they outgrow it.
  unsigned char* outData = nullptr;
  std::size_t outCapacity = 0;
  std::size_t outSize = 0;
  std::vector<unsigned char> outHeap;
  std::uint64_t bits = 0;
  int bitCount = 0;

  void StartBlock() {
    for (int n = 0; n < kLitLenCodes; ++n) litLen.freq[n] = 0;
    for (int n = 0; n < kDistCodes; ++n) dist.freq[n] = 0;
    for (int n = 0; n < kLenLenCodes; ++n) lenLen.freq[n] = 0;
    litLen.freq[kEndOfBlock] = 1;
    dynamicBits = fixedBits = 0;
    symbolCount = 0;
  }

  void Room(std::size_t bytes) {
    const std::size_t need = outSize + bytes + 8;
    if (need <= outCapacity) return;
    const std::size_t capacity = std::max(need, 2 * outCapacity);
    if (outData != nullptr && outData == outHeap.data()) {
      outHeap.resize(capacity);
    } else {
      std::vector<unsigned char> grown(capacity);
      if (outSize > 0) std::memcpy(grown.data(), outData, outSize);
      outHeap.swap(grown);
    }
    outData = outHeap.data();
    outCapacity = capacity;
  }
  // At most 32 bits at a time.
  void Put(std::uint32_t value, int count) {
    bits |= static_cast<std::uint64_t>(value) << bitCount;
    bitCount += count;
    if (bitCount >= 32) {
      const unsigned char word[4] = {
          static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
          static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)};
      std::memcpy(outData + outSize, word, 4);
      outSize += 4;
      bits >>= 32;
      bitCount -= 32;
    }
  }
  // The bits so far, out to a whole byte with zeros.
  void ToByte() {
    for (; bitCount > 0; bitCount -= 8, bits >>= 8)
      outData[outSize++] = static_cast<unsigned char>(bits);
    bitCount = 0;
    bits = 0;
  }

  // True when the heap's node n sorts before node m: the lesser count, or of equal counts the
  // shallower subtree.
  bool Before(const Tree& t, int n, int m) const {
    return t.freq[n] < t.freq[m] || (t.freq[n] == t.freq[m] && depth[n] <= depth[m]);
  }
  void SiftDown(const Tree& t, int k) {
    const int v = heap[k];
    for (int j = k << 1; j <= heapLen; j <<= 1) {
      if (j < heapLen && Before(t, heap[j + 1], heap[j])) ++j;
      if (Before(t, v, heap[j])) break;
      heap[k] = heap[j];
      k = j;
    }
    heap[k] = v;
  }

  // The code lengths of the Huffman tree built, no longer than the kind allows: when some come
  // out longer, leaves are moved between the levels until the counts fit, then handed out again
  // in the order of their counts.
  void CodeLengths(Tree& t, const TreeKind& kind) {
    for (auto& c : countOfLength) c = 0;
    t.len[heap[heapMax]] = 0;  // the root
    int overflow = 0;
    int h = heapMax + 1;
    for (; h < kHeapSize; ++h) {
      const int n = heap[h];
      int bits = t.len[t.dad[n]] + 1;
      if (bits > kind.maxLength) {
        bits = kind.maxLength;
        ++overflow;
      }
      t.len[n] = static_cast<std::uint16_t>(bits);
      if (n > t.maxCode) continue;  // an inner node
      ++countOfLength[bits];
      const int extra = n >= kind.extraBase ? kind.extra[n - kind.extraBase] : 0;
      const unsigned long f = t.freq[n];
      dynamicBits += f * static_cast<unsigned>(bits + extra);
      if (kind.fixedLen != nullptr)
        fixedBits += f * static_cast<unsigned>(kind.fixedLen[n] + extra);
    }
    if (overflow == 0) return;
    do {
      int bits = kind.maxLength - 1;
      while (countOfLength[bits] == 0) --bits;
      --countOfLength[bits];
      countOfLength[bits + 1] = static_cast<std::uint16_t>(countOfLength[bits + 1] + 2);
      --countOfLength[kind.maxLength];
      overflow -= 2;
    } while (overflow > 0);
    for (int bits = kind.maxLength; bits != 0; --bits) {
      int n = countOfLength[bits];
      while (n != 0) {
        const int m = heap[--h];
        if (m > t.maxCode) continue;
        if (t.len[m] != bits) {
          dynamicBits += (static_cast<unsigned long>(bits) - t.len[m]) * t.freq[m];
          t.len[m] = static_cast<std::uint16_t>(bits);
        }
        --n;
      }
    }
  }

  void BuildTree(Tree& t, const TreeKind& kind) {
    int maxCode = -1;
    heapLen = 0;
    heapMax = kHeapSize;
    for (int n = 0; n < kind.leaves; ++n) {
      if (t.freq[n] != 0) {
        heap[++heapLen] = maxCode = n;
        depth[n] = 0;
      } else {
        t.len[n] = 0;
      }
    }
    // At least two codes, so that even a lone symbol is sent with a bit.
    while (heapLen < 2) {
      const int node = heap[++heapLen] = maxCode < 2 ? ++maxCode : 0;
      t.freq[node] = 1;
      depth[node] = 0;
      --dynamicBits;
      if (kind.fixedLen != nullptr) fixedBits -= kind.fixedLen[node];
    }
    t.maxCode = maxCode;
    for (int n = heapLen / 2; n >= 1; --n) SiftDown(t, n);
    int node = kind.leaves;
    do {
      const int n = heap[1];
      heap[1] = heap[heapLen--];
      SiftDown(t, 1);
      const int m = heap[1];
      heap[--heapMax] = n;
      heap[--heapMax] = m;
      t.freq[node] = static_cast<std::uint16_t>(t.freq[n] + t.freq[m]);
      depth[node] = static_cast<unsigned char>(std::max(depth[n], depth[m]) + 1);
      t.dad[n] = t.dad[m] = static_cast<std::uint16_t>(node);
      heap[1] = node++;
      SiftDown(t, 1);
    } while (heapLen >= 2);
    heap[--heapMax] = heap[1];
    CodeLengths(t, kind);
    CanonicalCodes(t.len, t.code, t.maxCode, countOfLength);
  }

  // Walks a tree's code lengths as they are sent: runs of a length repeated, of zeros, or
  // single lengths, calling `emit(symbol, repeat)` for each code-length symbol.
  template <typename Emit>
  static void WalkLengths(Tree& t, int maxCode, Emit emit) {
    int previous = -1;
    int next = t.len[0];
    int count = 0;
    int maxCount = next == 0 ? 138 : 7;
    int minCount = next == 0 ? 3 : 4;
    t.len[maxCode + 1] = 0xFFFF;  // an end no length equals
    for (int n = 0; n <= maxCode; ++n) {
      const int current = next;
      next = t.len[n + 1];
      if (++count < maxCount && current == next) continue;
      if (count < minCount) {
        for (; count != 0; --count) emit(current, 0);
      } else if (current != 0) {
        if (current != previous) {
          emit(current, 0);
          --count;
        }
        emit(kRepeatLast, count);
      } else if (count <= 10) {
        emit(kZeros3, count);
      } else {
        emit(kZeros11, count);
      }
      count = 0;
      previous = current;
      if (next == 0) {
        maxCount = 138;
        minCount = 3;
      } else if (current == next) {
        maxCount = 6;
        minCount = 3;
      } else {
        maxCount = 7;
        minCount = 4;
      }
    }
  }

  // The code-length code for both trees; the index in the sending order of its last length
  // sent (at least four are).
  int BuildLenLenTree() {
    auto count = [this](int symbol, int) { ++lenLen.freq[symbol]; };
    WalkLengths(litLen, litLen.maxCode, count);
    WalkLengths(dist, dist.maxCode, count);
    BuildTree(lenLen, kLenLenKind);
    int last = kLenLenCodes - 1;
    for (; last >= 3; --last)
      if (lenLen.len[kLenLenOrder[last]] != 0) break;
    dynamicBits += 3 * (static_cast<unsigned long>(last) + 1) + 5 + 5 + 4;
    return last;
  }

  void SendTrees(int lenLenLast) {
    Put(static_cast<std::uint32_t>(litLen.maxCode + 1 - 257), 5);
    Put(static_cast<std::uint32_t>(dist.maxCode + 1 - 1), 5);
    Put(static_cast<std::uint32_t>(lenLenLast + 1 - 4), 4);
    for (int rank = 0; rank <= lenLenLast; ++rank) Put(lenLen.len[kLenLenOrder[rank]], 3);
    auto send = [this](int symbol, int repeat) {
      Put(lenLen.code[symbol], lenLen.len[symbol]);
      if (symbol == kRepeatLast) Put(static_cast<std::uint32_t>(repeat - 3), 2);
      if (symbol == kZeros3) Put(static_cast<std::uint32_t>(repeat - 3), 3);
      if (symbol == kZeros11) Put(static_cast<std::uint32_t>(repeat - 11), 7);
    };
    WalkLengths(litLen, litLen.maxCode, send);
    WalkLengths(dist, dist.maxCode, send);
  }

  void SendSymbols(const Tree& lit, const Tree& distance) {
    // Each symbol's bits at once: a literal's code, or a run's length code, its extra bits and
    // the code of distance one. Distance codes are of 1 bit (two in the tree) or the fixed 5,
    // so a run's bits come to 25 at most.
    for (unsigned s = 0; s < kLiterals; ++s) {
      symbolBits[s] = lit.code[s];
      symbolLength[s] = static_cast<unsigned char>(lit.len[s]);
    }
    for (unsigned run = 0; run <= kMaxRun - kMinRun; ++run) {
      const int c = kLengths.code[run];
      const int length = lit.len[c + kLiterals + 1];
      const int extra = kExtraLengthBits[c];
      // A length the block has no run of has no code (the length past the last code used is
      // the mark that ends the walk over the lengths).
      if (length == 0 || length > kMaxBits) {
        symbolBits[kLiterals + run] = 0;
        symbolLength[kLiterals + run] = 0;
        continue;
      }
      symbolBits[kLiterals + run] =
          lit.code[c + kLiterals + 1] |
          (extra != 0 ? run - static_cast<unsigned>(kLengths.base[c]) : 0) << length |
          static_cast<std::uint32_t>(distance.code[0]) << (length + extra);
      symbolLength[kLiterals + run] = static_cast<unsigned char>(length + extra + distance.len[0]);
    }
    // The loop keeps the bits in registers: stores through `outData` could be to any member.
    std::uint64_t pending = bits;
    int count = bitCount;
    unsigned char* to = outData + outSize;
    for (std::size_t k = 0; k < symbolCount; ++k) {
      const unsigned s = symbols[k];
      pending |= static_cast<std::uint64_t>(symbolBits[s]) << count;
      count += symbolLength[s];
      if (count >= 32) {
        const unsigned char word[4] = {
            static_cast<unsigned char>(pending), static_cast<unsigned char>(pending >> 8),
            static_cast<unsigned char>(pending >> 16), static_cast<unsigned char>(pending >> 24)};
        std::memcpy(to, word, 4);
        to += 4;
        pending >>= 32;
        count -= 32;
      }
    }
    bits = pending;
    bitCount = count;
    outSize = static_cast<std::size_t>(to - outData);
    Put(lit.code[kEndOfBlock], lit.len[kEndOfBlock]);
  }

  void Fill(const unsigned char*& data, std::size_t& size);
  void Parse(const unsigned char*& data, std::size_t& size, bool last);
  void EndBlock(bool last);
};

// Moves input into the window as zlib does when its look-ahead runs short: sliding the window
// down by half first once the position is far enough into it, then as much as there is room
// for, until the look-ahead holds a match and the byte after it or the input runs out. Where
// the pieces end moves the slides, and a block whose start has slid out cannot be stored; but
// such a block spans more than 32 kB in at most 16,383 symbols, and no block of more than about
// 21 kB is ever smaller stored than with the fixed codes, so the slides never change a byte.
void Encoder::Fill(const unsigned char*& data, std::size_t& size) {
  Encoder& w = *this;
  do {
    std::size_t room = kWindow - w.lookahead - w.pos;
    if (w.pos >= kSlideAt) {
      std::memcpy(w.window, w.window + kHalfWindow, kHalfWindow - room);
      w.pos -= kHalfWindow;
      w.blockStart -= static_cast<long>(kHalfWindow);
      room += kHalfWindow;
    }
    if (size == 0) break;
    const std::size_t n = std::min(size, room);
    std::memcpy(w.window + w.pos + w.lookahead, data, n);
    data += n;
    size -= n;
    w.lookahead += n;
  } while (w.lookahead < kMinLookahead && size != 0);
}

// A run of the byte before is taken when at least three bytes repeat it, as long as it goes,
// up to 258; the parse waits for a longest run's look-ahead except at the stream's end.
void Encoder::Parse(const unsigned char*& data, std::size_t& size, bool last) {
  // The position, look-ahead and symbol count in locals while the loop runs, in the members
  // whenever another function may look at them.
  std::size_t at = pos, ahead = lookahead, count = symbolCount;
  for (;;) {
    if (ahead <= kMaxRun) {
      pos = at;
      lookahead = ahead;
      Fill(data, size);
      at = pos;
      ahead = lookahead;
      if (ahead <= kMaxRun && !last) break;
      if (ahead == 0) break;
    }
    std::size_t run = 0;
    const unsigned char* here = window + at;
    if (ahead >= kMinRun && at > 0) {
      const unsigned char before = here[-1];
      if (here[0] == before && here[1] == before && here[2] == before) {
        const std::size_t most = std::min(ahead, kMaxRun);
        run = kMinRun;
        // Sixteen or eight bytes at a time: the first that differs ends the run.
        bool ended = false;
#if defined(__SSE2__)
        const __m128i repeated16 = _mm_set1_epi8(static_cast<char>(before));
        for (; run + 16 <= most; run += 16) {
          const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(here + run));
          const unsigned same =
              static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, repeated16)));
          if (same != 0xFFFF) {
            run += static_cast<std::size_t>(__builtin_ctz(~same));
            ended = true;
            break;
          }
        }
#endif
        const std::uint64_t repeated = before * std::uint64_t{0x0101010101010101};
        for (std::uint64_t word = 0; !ended && run + 8 <= most; run += 8) {
          std::memcpy(&word, here + run, 8);
          if (word != repeated) {
            run += static_cast<std::size_t>(__builtin_ctzll(word ^ repeated)) / 8;
            ended = true;
            break;
          }
        }
        while (!ended && run < most && here[run] == before) ++run;
      }
    }
    if (run >= kMinRun) {
      symbols[count++] = static_cast<std::uint16_t>(kLiterals + run - kMinRun);
      ++litLen.freq[kLengths.code[run - kMinRun] + kLiterals + 1];
      ++dist.freq[0];
      ahead -= run;
      at += run;
    } else {
      symbols[count++] = here[0];
      ++litLen.freq[here[0]];
      --ahead;
      ++at;
    }
    if (count == kBlockSymbols) {
      pos = at;
      lookahead = ahead;
      symbolCount = count;
      EndBlock(false);
      count = symbolCount;
    }
  }
  pos = at;
  lookahead = ahead;
  symbolCount = count;
  if (ahead <= kMaxRun && !last) return;
  EndBlock(true);
  ended = true;
}

// Ends the block with the smallest of its three forms: stored (only while its bytes are still
// in the window), the fixed codes (on a tie with its own), or its own codes.
void Encoder::EndBlock(bool last) {
  Encoder& w = *this;
  const long stored = static_cast<long>(w.pos) - w.blockStart;
  const unsigned char* storedBytes = w.blockStart >= 0 ? w.window + w.blockStart : nullptr;
  w.BuildTree(w.litLen, kLitLenKind);
  w.BuildTree(w.dist, kDistKind);
  const int lenLenLast = w.BuildLenLenTree();
  unsigned long best = (w.dynamicBits + 3 + 7) >> 3;
  const unsigned long fixed = (w.fixedBits + 3 + 7) >> 3;
  if (fixed <= best) best = fixed;
  const std::uint32_t end = last ? 1 : 0;
  if (static_cast<unsigned long>(stored) + 4 <= best && storedBytes != nullptr) {
    w.Room(static_cast<std::size_t>(stored) + 16);
    w.Put(end, 3);
    w.ToByte();
    const auto length = static_cast<std::uint16_t>(stored);
    const unsigned char header[4] = {
        static_cast<unsigned char>(length), static_cast<unsigned char>(length >> 8),
        static_cast<unsigned char>(~length), static_cast<unsigned char>(~length >> 8)};
    std::memcpy(w.outData + w.outSize, header, 4);
    if (stored > 0)
      std::memcpy(w.outData + w.outSize + 4, storedBytes, static_cast<std::size_t>(stored));
    w.outSize += 4 + static_cast<std::size_t>(stored);
  } else if (fixed == best) {
    w.Room(fixed + 16);
    w.Put(2 + end, 3);
    w.SendSymbols(kFixed.litLen, kFixed.dist);
  } else {
    w.Room(best + 16);
    w.Put(4 + end, 3);
    w.SendTrees(lenLenLast);
    w.SendSymbols(w.litLen, w.dist);
  }
  w.StartBlock();
  if (last) w.ToByte();
  w.blockStart = static_cast<long>(w.pos);
}

}  // namespace vgl_deflate

struct vgl_RunDeflate::Work : vgl_deflate::Encoder {};

vgl_RunDeflate::vgl_RunDeflate(unsigned char* room, std::size_t roomSize) {
  // The state, then the first compressed bytes, in the room given.
  static_assert(sizeof(Work) + alignof(Work) + (std::size_t{64} << 10) <= kRoom);
  if (room != nullptr && roomSize >= kRoom) {
    void* at = room;
    std::size_t size = roomSize;
    at = std::align(alignof(Work), sizeof(Work), at, size);
    m_work = new (at) Work;
    m_work->outData = static_cast<unsigned char*>(at) + sizeof(Work);
    m_work->outCapacity = size - sizeof(Work);
    m_ownsWork = false;
  } else {
    m_work = new Work;
  }
  m_work->StartBlock();
}

vgl_RunDeflate::~vgl_RunDeflate() {
  if (m_ownsWork)
    delete m_work;
  else
    m_work->~Work();
}

std::string_view vgl_RunDeflate::Take() {
  Work& w = *m_work;
  const std::string_view made(reinterpret_cast<const char*>(w.outData), w.outSize);
  w.outSize = 0;
  return made;
}

void vgl_RunDeflate::Write(const unsigned char* data, std::size_t size, bool last) {
  if (!m_work->ended) m_work->Parse(data, size, last);
}
