#pragma once
// An enhanced-metafile device context. The picture drawn on it is an SVG: the drawing code
// that renders vectors on this context hands its finished picture over with SetPicture, and
// CloseEnhanced gives it back (what the clipboard keeps under CF_ENHMETAFILE).
#include <string>

#include "mfc/core/CString.h"
#include "mfc/gdi/CDC.h"

class CMetaFileDC : public CDC {
  DECLARE_DYNAMIC(CMetaFileDC)

 public:
  CMetaFileDC();
  ~CMetaFileDC() override;

  // A file name writes the picture there on closing; null keeps it in memory. Bounds null:
  // the picture's own size. FALSE when the context is already created.
  BOOL CreateEnhanced(CDC* reference, const char* fileName, const RECT* bounds,
                      const char* description);
  bool IsCreated() const { return m_bCreated; }
  const CString& GetDescription() const { return m_description; }
  const CString& GetFileName() const { return m_fileName; }
  bool HasBounds() const { return m_bHasBounds; }

  void SetPicture(std::string picture) { m_picture = std::move(picture); }
  // Ends drawing: answers the picture (empty when none was drawn) and forgets it; a file name
  // given at creation receives it too.
  std::string CloseEnhanced();

 private:
  bool m_bCreated = false;
  bool m_bHasBounds = false;
  CString m_description;
  CString m_fileName;
  std::string m_picture;
};
