#pragma once
// "*.mask" files: one block "EyeMaskDefinition" around the definition's own block of the same
// name, in the block text format with numbers at 15 significant digits. A file that cannot be
// written posts message 45120, one that cannot be read 45121 (each with the file's path); an
// import that fails in any way leaves the definition as it was.
#include <string>
#include <string_view>

#include "kxcore/io/ReadError.h"
#include "plot/PlotApi.h"

class EyeMaskDefinition;
class LongFileName;

class PLOT_API EyeMaskFile {
 public:
  static constexpr const wchar_t* kFilter = L"Eye Mask Files (*.mask)|*.mask|";
  static constexpr const wchar_t* kDefaultExtension = L"mask";
  static constexpr int kPrecision = 15;

  // Through the token streams, as the mask editor's import and export buttons do.
  static bool Export(const EyeMaskDefinition& definition, const LongFileName& file);
  static io::ReadError Import(EyeMaskDefinition& definition, const LongFileName& file);

  // The same file as text, for callers that write and read files themselves.
  static std::string ToText(const EyeMaskDefinition& definition);
  static io::ReadError FromText(EyeMaskDefinition& definition, std::string_view text);
};
