#pragma once
// The block text format (docs/block-format.md): line based, ASCII only, locale independent and
// deterministic. Reading never trusts the input: nesting is bounded, counts are checked against
// the text that holds them, and on any error the caller's block is left as it was.
#include <string>
#include <string_view>

#include "kxcore/io/ReadError.h"

namespace io {

class CBlock;

class CBlockText {
 public:
  static constexpr const char* kMarker = "KXBT/1";
  // Blocks and function items nested deeper than this are refused (reading and writing).
  static constexpr int kMaxDepth = 100;

  struct Error {
    int line = 0;         // 1-based; 0 when no line applies
    std::string message;  // "line 12: ..." ready to show
  };

  // One block as a whole text: the marker line, then the block. Doubles are written in the
  // shortest form that reads back exactly; precision 1..17 writes that many significant
  // digits instead. False (and `out` untouched) when the block nests deeper than kMaxDepth.
  static bool Write(const CBlock& block, std::string& out, int precision = 0);
  static std::string Write(const CBlock& block, int precision = 0);
  // The block lines only (no marker), appended to `out`.
  static bool AppendBlock(const CBlock& block, std::string& out, int precision = 0);

  // Reads a whole text holding exactly one block. When `block` has a name, the stored block
  // must have the same name; an unnamed `block` takes the stored name. Answers 0, or -1 with
  // `error` filled and `block` unchanged.
  static ReadError Read(std::string_view text, CBlock& block, Error* error = nullptr);

  // Step-wise reading of a text that holds the marker and then any number of blocks.
  class Reader {
   public:
    explicit Reader(std::string_view text) : m_text(text) {}
    bool ReadMarker(Error* error);
    // Next block; false at the end of the text (error->line 0) or on an error.
    bool ReadBlock(CBlock& block, Error* error);
    bool AtEnd();
    int Line() const { return m_line; }

   private:
    bool NextLine(std::string_view& line);
    std::string_view m_text;
    std::size_t m_pos = 0;
    int m_line = 0;
  };
};

}  // namespace io
