#pragma once
// The saved attribute types: saved attributes carry no type of their own and are recognised
// on reading by the name of their block (the class's kItemName). One table binds each saved
// name to its class, in a fixed order of rows; a row whose class is not in this build makes
// nothing and its name reads as unrecognised.
#include <optional>

#include "kxcore/io/CReadError.h"
#include "kxcore/records/VelmarTypeInfo.h"
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

class IPlotAttribute;
class PlotAttributeManager;
namespace io {
class CBlock;
}

// The saved names in row order, then the terminator "END". Rows 0 to 52 are the names of
// every saved project; the four marker rows after them keep the Bode and Nyquist marker
// attributes apart in stores and let them be read back.
PLOT_API extern const wchar_t* const kSavedAttributeNames[];
inline constexpr int kNumSavedAttributeNames = 57;
inline constexpr int kNumStockAttributeRows = 53;

// The type of the class whose row holds the attribute's saved name; an attribute without a
// row is reported and answers the type of IPlotAttribute.
PLOT_API VelmarTypeInfo GetSavedAttribType(const IPlotAttribute& attribute);
// The row of a class type, or kNumSavedAttributeNames for a type without a row. Stores save
// their classes in this order.
PLOT_API int GetSavedAttribRow(const VelmarTypeInfo& type);
// A new default attribute of the row's class, owned by the caller; null for an unknown name
// (names are compared exactly, letter case included) or a class not in this build.
PLOT_API IPlotAttribute* CreateSavedAttribute(const AString& savedName);
// Makes and reads the attribute saved in an item block (its first sub-block names the class).
// An unknown name adds -2 to the record; an attribute whose read fails (-1) is dropped.
// Returns the attribute, owned by the caller, or null.
PLOT_API IPlotAttribute* ReadSavedAttribute(const io::CBlock& itemBlock, io::CReadError& record);
// Reads the axis attribute kept in a translated stock block of an older project into the
// document's explicit attribute of the stock source (created from the inherited one when
// absent).
PLOT_API int ReadTranslatedStockAttribute(const io::CBlock& block, long stockID,
                                          PlotAttributeManager& manager);
// The document's lookup chain for the class of a saved name, for callers that know a class
// only by that name (the host): the id's own attribute, then the document default, the user
// default and the class default; without an id the chain starts at the document default.
// `found` is what answered (null when nothing did: layouts have no class default) and `level`
// the step: "explicit", "document default", "user default", "class default" or "none".
// False, and nothing found, for a name without a class in this build.
PLOT_API bool LookUpSavedAttribute(const PlotAttributeManager& manager, const AString& savedName,
                                   std::optional<long> id, const IPlotAttribute*& found,
                                   const char*& level);
