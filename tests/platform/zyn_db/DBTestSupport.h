// Shared helpers of the database tests: a document loaded from a fixture,
// with a view and an update receiver that record every hint.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "zyn_db.h"
#include "zyn_post.h"

struct RecordedHint {
  LPARAM lHint;
  int nDB;   // -1 without a CDBHint
};

class RecordingView : public CView {
 public:
  void OnUpdate(CView*, LPARAM lHint, CObject* pHint) override {
    CDBHint* p = DYNAMIC_DOWNCAST(CDBHint, pHint);
    hints.push_back({lHint, p ? p->m_nDB : -1});
    if (onUpdate) onUpdate(pHint);
  }
  std::vector<RecordedHint> hints;
  std::function<void(CObject*)> onUpdate;
};

class RecordingReceiver : public IDBUpdateReceiver {
 public:
  void OnDBUpdate(CView*, LPARAM lHint, CObject*) override { hints.push_back(lHint); }
  std::vector<LPARAM> hints;
};

// The update buffer's entries as (code, key), in order.
using Entry = std::pair<int, UINT>;
inline std::vector<Entry> BufferEntries(CViewBuff* buff) {
  std::vector<Entry> out;
  for (POSITION pos = buff->GetStartPosition(); pos;) {
    int code;
    UINT key;
    buff->GetNext(pos, code, key);
    out.emplace_back(code, key);
  }
  return out;
}

inline std::string FixturePath(const char* name) { return std::string(ZYN_FIXTURE_DIR) + "/" + name; }

// A file's whole text (empty when it cannot be read).
inline std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The committed sample read without a document (its results checked and
// left out) and written back, once per process: the cases that read it so
// share one read of its 48 MB, which under the sanitizers takes seconds.
// Only read: a case that changes a model reads its own.
struct SampleReadBack {
  CDataBase db;
  std::string error;  // the reader's message when the read failed
  std::string text;   // CModelFile::Write of db
};
inline SampleReadBack& SampleWithoutDoc() {
  static SampleReadBack s;
  static const bool bRead = [] {
    CString err;
    if (CModelFile::Load((std::string(ZYN_SOURCE_DIR) + "/samples/tower.json").c_str(), s.db, nullptr, err))
      s.text = CModelFile::Write(s.db, nullptr);
    else
      s.error = err.str();
    return true;
  }();
  (void)bRead;
  return s;
}

// A model file in kN and m around the given arrays (", \"pont\": [...]").
inline std::string Wrap(const std::string& body) {
  return "{\"format\": \"zyn-model\", \"version\": 1, \"units\": {\"force\": \"kN\", \"length\": \"m\"}" +
         body + "}";
}

// The results fixture loaded, its result controller at hand.
class PostFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    CString err;
    ASSERT_TRUE(doc.LoadModel(FixturePath("results_basic.json").c_str(), err)) << err.str();
    post = doc.GetPostCtrl();
    ASSERT_NE(post, nullptr);
  }
  // Selects load entry (type, key) as the tables do.
  void Select(UINT type, UINT key) {
    T_PLCOM_D comb;
    ASSERT_TRUE(post->MakeLoadComb(type, key, comb));
    post->SelectLoadComb(comb, 0, 0);
  }
  CDBDoc doc;
  CPostCtrl* post = nullptr;
};

class DBFixture : public ::testing::Test {
 protected:
  void SetUp() override { Load("model_basic.json"); }
  void TearDown() override {
    doc.RemoveView(&view);
    doc.RemoveUpdateReceiver(&receiver);
  }
  void Load(const char* name) {
    CString err;
    ASSERT_TRUE(doc.LoadModel(FixturePath(name).c_str(), err)) << err.str();
    doc.AddView(&view);
    doc.AddUpdateReceiver(&receiver);
    db = doc.GetMDBCtrl()->GetModelDB();
    db->ClearTransactionLog();
  }
  // The whole model as text, to show that nothing changed.
  std::string Snapshot() const { return CModelFile::Write(*db, nullptr); }
  template <class C>
  C* Table() const { return db->Get<C>(); }

  CDBDoc doc;
  RecordingView view;
  RecordingReceiver receiver;
  CDataBase* db = nullptr;
};
