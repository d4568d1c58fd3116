#include "plot/EyeMaskFile.h"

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
  EyeMaskDefinition read(definition);
  io::CBlock copy(outer);
  const io::ReadError result = read.DoDataExchange(copy, true);
  if (result == io::kReadOK) definition.Assign(&read);
  return result;
}

void PostFileMessage(int id, const LongFileName& file) {
  PlotUtils::PostMessage(0, id, -1, {file.FilePath()}, nullptr);
}

}  // namespace

bool EyeMaskFile::Export(const EyeMaskDefinition& definition, const LongFileName& file) {
  io::CToken_ostream os(file, kExportOpenMode);
  os.SetPrecision(kPrecision);
  if (os.IsOpen()) os << OuterBlock(definition);
  const bool written = os.IsOpen() && !os.fail() && os.Close();
  if (!written) PostFileMessage(kExportFailed, file);
  return written;
}

io::ReadError EyeMaskFile::Import(EyeMaskDefinition& definition, const LongFileName& file) {
  io::CBlock outer(definition.GetItemName());
  io::CToken_istream is(file, kImportOpenMode);
  if (is.IsOpen()) is >> outer;
  if (!is.IsOpen() || is.fail()) {
    PostFileMessage(kImportFailed, file);
    return io::kReadFailed;
  }
  return ReadOuterBlock(definition, outer);
}

std::string EyeMaskFile::ToText(const EyeMaskDefinition& definition) {
  return io::CBlockText::Write(OuterBlock(definition), kPrecision);
}

io::ReadError EyeMaskFile::FromText(EyeMaskDefinition& definition, std::string_view text) {
  io::CBlock outer(definition.GetItemName());
  if (io::CBlockText::Read(text, outer) != io::kReadOK) return io::kReadFailed;
  return ReadOuterBlock(definition, outer);
}
