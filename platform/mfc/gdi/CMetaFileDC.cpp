/*
 * Holds a metafile's picture as a string between CreateEnhanced and CloseEnhanced. Closing resets
 * only the created flag and the picture, so the file name and description stay readable until the
 * next creation.
 */
#include "mfc/gdi/CMetaFileDC.h"

#include <fstream>

IMPLEMENT_DYNAMIC(CMetaFileDC, CDC)

CMetaFileDC::CMetaFileDC() = default;

CMetaFileDC::~CMetaFileDC() = default;

BOOL CMetaFileDC::CreateEnhanced(CDC*, const char* fileName, const RECT* bounds,
                                 const char* description) {
  if (m_bCreated) return FALSE;
  m_bCreated = true;
  m_fileName = fileName ? fileName : "";
  m_bHasBounds = bounds != nullptr;
  m_description = description ? description : "";
  return TRUE;
}

std::string CMetaFileDC::CloseEnhanced() {
  if (!m_bCreated) return std::string();
  m_bCreated = false;
  // Moved out first and then cleared, because a moved-from string has no specified value.
  std::string picture = std::move(m_picture);
  m_picture.clear();
  if (!m_fileName.IsEmpty() && !picture.empty()) {
    std::ofstream out(static_cast<const char*>(m_fileName), std::ios::binary);
    out.write(picture.data(), static_cast<std::streamsize>(picture.size()));
  }
  return picture;
}
