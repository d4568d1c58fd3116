/*
 * Holds the plot header's company name, project file name and design-name switch, and moves them
 * to and from a block. The default constructor starts from the default company name and calls
 * ReadUndoableFromStorage, which the copy constructor does not. Clone and Assign both rest on the
 * hand-written copy operations, so a new member must be added to the copy constructor and the
 * assignment, and to the data exchange if it is to be saved.
 */
#include "datamodel/CPlotHeaderData.h"

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"

const wchar_t* const CPlotHeaderData::kDefaultCompanyName = L"Velmar LLC";

CPlotHeaderData::CPlotHeaderData() : m_companyName(kDefaultCompanyName) {
  ReadUndoableFromStorage();
}

CPlotHeaderData::CPlotHeaderData(const CPlotHeaderData& other)
    : MUndoableObject(other),
      io::CStreamio_block_object(other),
      m_companyName(other.m_companyName),
      m_showDesignName(other.m_showDesignName),
      m_projectFileName(other.m_projectFileName) {}

CPlotHeaderData& CPlotHeaderData::operator=(const CPlotHeaderData& other) {
  if (this != &other) {
    MUndoableObject::operator=(other);
    io::CStreamio_block_object::operator=(other);
    m_companyName = other.m_companyName;
    m_showDesignName = other.m_showDesignName;
    m_projectFileName = other.m_projectFileName;
  }
  return *this;
}

CPlotHeaderData::~CPlotHeaderData() = default;

MUndoableObject* CPlotHeaderData::Clone() const { return new CPlotHeaderData(*this); }

// A null source or one of another type fails the assertion and leaves the data unchanged.
void CPlotHeaderData::Assign(const MUndoableObject* source) {
  const auto* fromHeaderData = dynamic_cast<const CPlotHeaderData*>(source);
  if (!KX_ASSERT(fromHeaderData)) return;
  *this = *fromHeaderData;
}

AString CPlotHeaderData::GetItemName() const { return L"PlotHeaderData"; }

// The name replacement follows the exchanges because it tests the name just read, ignoring case;
// writing does not alter the name.
io::ReadError CPlotHeaderData::DoDataExchange(io::CBlock& block, bool reading) {
  io::CReadError result;
  result += DoDataExchangeSaved(block, reading, L"CompanyName", m_companyName);
  result += DoDataExchangeFlag(block, reading, L"ShowDesignName", m_showDesignName);
  result += DoDataExchangeSaved(block, reading, L"ProjectFileName", m_projectFileName);
  // The company's former name shows as its current one.
  if (reading && m_companyName.EqualsNoCase(L"Velmar Corporation"))
    m_companyName = kDefaultCompanyName;
  RecordError(result);
  return result;
}
