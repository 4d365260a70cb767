/*
 * Streams analysis results to disk in near-constant memory and lets the output appear only when
 * complete. Step formats a recorded step into two scratch streams, and EndAnalysis, once the step
 * count is known, copies them between the heads and tails into the temporary that Finish renames.
 * One sticky failure flag links these calls: after a failed write, later ones do nothing and
 * Finish refuses to commit.
 */
#include "FrResultsFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "FrRecorder.h"

namespace {

// A new file path.XXXXXX, read and written; null where none can be made.
FILE* MakeTemp(const std::string& path, std::string& name) {
  // The temporary shares path's folder because rename cannot cross file systems.
  std::string pattern = path + ".XXXXXX";
  const int fd = mkstemp(pattern.data());
  if (fd < 0) return nullptr;
  // The mask can only be read by setting it, so it is put back at once. mkstemp creates the file
  // as 0600; with a mask of 022 the fchmod below makes it 0644.
  const mode_t mask = umask(0);   // the mode a file the program creates gets
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  FILE* f = fdopen(fd, "w+b");
  if (!f) {
    close(fd);
    std::remove(pattern.c_str());
    return nullptr;
  }
  name = pattern;
  return f;
}

// A scratch file in path's folder, gone with its last handle.
FILE* MakeScratch(const std::string& path) {
  std::string name;
  FILE* f = MakeTemp(path, name);
  if (f) std::remove(name.c_str());
  return f;
}

}  // namespace

// ---- FrOutputFile ---------------------------------------------------------------

FrOutputFile::~FrOutputFile() { Discard(); }

void FrOutputFile::Discard() {
  if (m_f) std::fclose(m_f);
  m_f = nullptr;
  if (!m_temp.empty()) std::remove(m_temp.c_str());
  m_temp.clear();
}

bool FrOutputFile::Open(const std::string& path, std::string& err) {
  Discard();
  m_path = path;
  m_f = MakeTemp(path, m_temp);
  if (!m_f) {
    err = "cannot write " + path;
    return false;
  }
  return true;
}

bool FrOutputFile::Commit(std::string& err) {
  bool ok = m_f && !std::ferror(m_f);
  // fclose flushes what is still buffered, so a full disk may show only here; the rename must wait
  // for its result.
  if (m_f && std::fclose(m_f) != 0) ok = false;
  m_f = nullptr;
  if (ok && std::rename(m_temp.c_str(), m_path.c_str()) == 0) {
    m_temp.clear();
    return true;
  }
  Discard();
  err = "cannot write " + m_path;
  return false;
}

// ---- FrResultsFile --------------------------------------------------------------

FrResultsFile::FrResultsFile(const FrStructure& s, const std::vector<bool>* written)
    : m_s(s), m_nodes(FrWrittenNodes(s, written)) {}

FrResultsFile::~FrResultsFile() {
  if (m_nodeLines) std::fclose(m_nodeLines);
  if (m_elementLines) std::fclose(m_elementLines);
}

bool FrResultsFile::Open(const std::string& path, std::string& err) {
  m_path = path;
  if (!m_out.Open(path, err)) return false;
  m_nodeLines = MakeScratch(path);
  m_elementLines = MakeScratch(path);
  if (!m_nodeLines || !m_elementLines) {
    m_bFailed = true;
    err = "cannot write " + path;
    return false;
  }
  return true;
}

bool FrResultsFile::Put(FILE* f, const std::string& text) {
  if (m_bFailed || !f || std::fwrite(text.data(), 1, text.size(), f) != text.size()) m_bFailed = true;
  return !m_bFailed;
}

// Appends the scratch file's lines to the part, and empties it.
bool FrResultsFile::Append(FILE* from) {
  bool ok = !m_bFailed && std::fflush(from) == 0 && std::fseek(from, 0, SEEK_SET) == 0;
  std::vector<char> buf(ok ? 1 << 20 : 0);
  for (size_t n; ok && (n = std::fread(buf.data(), 1, buf.size(), from)) > 0;)
    ok = std::fwrite(buf.data(), 1, n, m_out.File()) == n;
  // Rewinding before the truncation makes the next analysis write from offset 0; otherwise its
  // lines would land at the old offset, behind a gap of zero bytes.
  ok = ok && !std::ferror(from) && std::fseek(from, 0, SEEK_SET) == 0 && ftruncate(fileno(from), 0) == 0;
  if (!ok) m_bFailed = true;
  return ok;
}

void FrResultsFile::Step(const FrStepResult& st) {
  if (m_bFailed) return;
  m_text.clear();
  FrAppendStepText(m_text, m_s, m_nodes, m_nSteps, st);
  Put(m_nodeLines, m_text);
  m_text.clear();
  // Element states are read from the structure now, not from st, so Step must run while the
  // elements still hold this step.
  FrAppendElementStep(m_text, m_nSteps, FrElementState(m_s));
  Put(m_elementLines, m_text);
  ++m_nSteps;
}

bool FrResultsFile::EndAnalysis(const FrResults& r, std::string& err) {
  FILE* out = m_out.File();
  const bool ok = Put(out, FrResultsHead(m_s, r, m_nodes.size(), m_nSteps)) && Append(m_nodeLines) &&
                  Put(out, FrResultsTail(r)) && Put(out, FrRecorderHead(m_s, m_nSteps)) && Append(m_elementLines) &&
                  Put(out, "end\n");
  // Numbering restarts for each analysis: three steps are written as 0, 1, 2 under heads that say
  // 3.
  m_nSteps = 0;
  if (!ok) err = "cannot write " + m_path;
  return ok;
}

bool FrResultsFile::Finish(std::string& err) {
  if (m_bFailed) {
    err = "cannot write " + m_path;
    return false;
  }
  return m_out.Commit(err);
}

bool FrWriteText(const std::string& path, const std::string& text, std::string& err) {
  FrOutputFile f;
  if (!f.Open(path, err)) return false;
  // The result goes unchecked here because a short write sets the stream's error flag, which
  // Commit tests.
  std::fwrite(text.data(), 1, text.size(), f.File());
  return f.Commit(err);
}
