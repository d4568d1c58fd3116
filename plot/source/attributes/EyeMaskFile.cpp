/*
 * Moves an eye mask definition to and from a file or a text, using the same outer block for both.
 * Writing wraps the definition in a block bearing its item name. Reading fills such a block first
 * and then passes it to ReadOuterBlock, so the caller's definition changes only after a wholly
 * good read.
 */
#include "plot/EyeMaskFile.h"

#include <filesystem>
#include <system_error>

#include "datamodel/PlotMessagePoster.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlockText.h"
#include "kxcore/io/CToken_istream.h"
#include "kxcore/io/CToken_ostream.h"
#include "kxcore/records/LongFileName.h"
#include "plot/EyeMaskDefinition.h"

namespace {

constexpr int kExportFailed = 45120;
constexpr int kImportFailed = 45121;
constexpr int kExportOpenMode = 544;
constexpr int kImportOpenMode = 1;

io::CBlock OuterBlock(const EyeMaskDefinition& definition) {
  io::CBlock outer(definition.GetItemName());
  definition.Write(outer);
  return outer;
}

// Reads a copy and keeps it only when every item read cleanly.
io::ReadError ReadOuterBlock(EyeMaskDefinition& definition, const io::CBlock& outer) {
  // Starting from the caller's definition gives items that a read leaves alone their present
  // values.
  EyeMaskDefinition read(definition);
  // The exchange takes a block it may change, and the caller's is const.
  io::CBlock copy(outer);
  const io::ReadError result = read.DoDataExchange(copy, true);
  if (result == io::kReadOK) definition.Assign(&read);
  return result;
}

void PostFileMessage(int id, const LongFileName& file) {
  PlotUtils::PostMessage(0, id, -1, {file.FilePath()}, nullptr);
}

}  // namespace

// The file is written beside its target and takes the target's name only once it was written
// whole, so a failed export leaves the file that was there as it was.
bool EyeMaskFile::Export(const EyeMaskDefinition& definition, const LongFileName& file) {
  const std::filesystem::path target = std::filesystem::path(file.Utf8Path());
  std::filesystem::path temporary = target;
  // Appends to the whole name, so "eye.txt" becomes "eye.txt.part" in the same directory and the
  // rename has no other volume to cross.
  temporary += ".part";
  bool written = false;
  {
    // The inner scope ends the stream's life before the file is renamed or removed.
    io::CToken_ostream os(LongFileName(AString::FromUtf8(temporary.string())), kExportOpenMode);
    os.SetPrecision(kPrecision);
    if (os.IsOpen()) os << OuterBlock(definition);
    // Close comes last and its result counts, because a write can still fail when the file is
    // closed.
    written = os.IsOpen() && !os.fail() && os.Close();
  }
  std::error_code error;
  if (written) std::filesystem::rename(temporary, target, error);
  if (!written || error) {
    // This reuses the error variable, so the cause of a failed rename is lost here. The result is
    // false either way.
    std::filesystem::remove(temporary, error);
    PostFileMessage(kExportFailed, file);
    return false;
  }
  return true;
}

io::ReadError EyeMaskFile::Import(EyeMaskDefinition& definition, const LongFileName& file) {
  io::CBlock outer(definition.GetItemName());
  io::CToken_istream is(file, kImportOpenMode);
  if (is.IsOpen()) is >> outer;
  // Only a file that cannot be opened or parsed posts this message. Damaged items inside a
  // readable block are reported through the result of ReadOuterBlock.
  if (!is.IsOpen() || is.fail()) {
    PostFileMessage(kImportFailed, file);
    return io::kReadFailed;
  }
  return ReadOuterBlock(definition, outer);
}

std::string EyeMaskFile::ToText(const EyeMaskDefinition& definition) {
  return io::CBlockText::Write(OuterBlock(definition), kPrecision);
}

// Posts no file message of its own, unlike Import, so the caller has to act on the result.
io::ReadError EyeMaskFile::FromText(EyeMaskDefinition& definition, std::string_view text) {
  io::CBlock outer(definition.GetItemName());
  if (io::CBlockText::Read(text, outer) != io::kReadOK) return io::kReadFailed;
  return ReadOuterBlock(definition, outer);
}
