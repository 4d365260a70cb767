// The committed sample loaded into one model document for the whole test
// program (see SampleFiles.h): for the cases that only read the model and
// its results. A case that changes them loads a document of its own.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CDBDoc.h"
#include "SampleFiles.h"

// The sample's document, loaded on first use and made the current document
// on every call (a case's own document, made and gone, leaves none current).
// A load that failed fails every case that asks, with the reader's message.
inline CDBDoc& SampleDoc() {
  struct Loaded {
    std::unique_ptr<CDBDoc> pDoc = std::make_unique<CDBDoc>();
    std::string error;
  };
  static const Loaded s = [] {
    Loaded l;
    CString err;
    if (!l.pDoc->LoadModel(SamplePath().c_str(), err)) l.error = err.str();
    return l;
  }();
  if (!s.error.empty()) ADD_FAILURE() << SamplePath() << ": " << s.error;
  CDBDoc::m_pDBDoc = s.pDoc.get();
  return *s.pDoc;
}
