// Writing a file so that it is never lost or seen half written.
#pragma once

#include <string>

// Replaces the file path names by text: the text goes to a new temporary
// file beside it (created exclusively, so nothing in the way is followed),
// is flushed to disk and renamed over the file; then the folder is flushed.
// A symbolic link is kept and the file it names is replaced. Returns an
// empty text on success, else why it failed; the old file is then as it
// was and no temporary file is left.
std::string DBReplaceFile(const std::string& path, const std::string& text);

// The same for a writer that opens the file by its name (a library that
// writes a whole document): Begin makes the new, empty temporary file beside
// the target, the writer writes TempPath(), Commit flushes it to disk and
// renames it over the target; Abort, or the end of a replacement never
// committed, removes it. Until Commit's rename the old file is untouched.
// Each step returns an empty text on success, else why it failed.
class DBFileReplacement {
 public:
  DBFileReplacement() = default;
  ~DBFileReplacement() { Abort(); }
  DBFileReplacement(const DBFileReplacement&) = delete;
  DBFileReplacement& operator=(const DBFileReplacement&) = delete;

  // With bStreamInPlace, a target that exists and is no regular file (a
  // device, a pipe) is written directly: TempPath() is the target, and
  // Commit and Abort leave it alone.
  std::string Begin(const std::string& path, bool bStreamInPlace = false);
  const std::string& TempPath() const { return m_tmp; }
  std::string Commit();
  void Abort();

 private:
  std::string m_target, m_tmp;
  bool m_bInPlace = false;
};
