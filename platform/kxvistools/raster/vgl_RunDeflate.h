#pragma once
// A raw deflate stream (RFC 1951) whose only matches are runs of the byte before: what the PNG
// writer needs for filtered plot rows, made without the hash tables a general matcher keeps and
// slides. Its bytes are those of zlib 1.2.13's deflate at level 1 with the run-length strategy,
// a 32 kB window and memory level 8, for the same input handed over in the same pieces: the
// same runs taken, the same block ends, the same choice of stored, fixed or dynamic block and
// the same codes. Files written before this encoder keep their bytes, and a PNG stays the
// same file whichever of the two wrote it.
#include <cstddef>
#include <string_view>

class vgl_RunDeflate {
 public:
  // The room the encoder may be given to work in: its state and its first compressed bytes, on
  // pages the caller has at hand (a new process pays a page fault for each page it first
  // touches). Without it, or with less, the encoder takes memory of its own.
  static constexpr std::size_t kRoom = std::size_t{256} << 10;
  explicit vgl_RunDeflate(unsigned char* room = nullptr, std::size_t roomSize = 0);
  ~vgl_RunDeflate();
  vgl_RunDeflate(const vgl_RunDeflate&) = delete;
  vgl_RunDeflate& operator=(const vgl_RunDeflate&) = delete;

  // Compresses the next `size` bytes of the stream; `last` ends it (no bytes may follow).
  // The pieces matter, not only their bytes: where the data stops between pieces decides when
  // the window slides, and with it whether a block may be stored as it is.
  void Write(const unsigned char* data, std::size_t size, bool last);
  // The compressed bytes made since the last call (the last bits of a block not yet ended wait
  // for the next), valid until the next call of Write or Take.
  std::string_view Take();

 private:
  struct Work;

  Work* m_work = nullptr;
  bool m_ownsWork = true;
};
