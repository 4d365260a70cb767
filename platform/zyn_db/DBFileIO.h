// Writing a file so that it is never lost or seen half written.
#pragma once

#include <sys/types.h>

#include <string>

// What a path that names no regular file and no folder names, for a
// message: "a pipe", "a socket" or "a device".
const char* DBSpecialFileText(mode_t mode);

// Why the writers below refuse path: a pipe, a socket or a device at the
// path or at the end of its symbolic links ("is a pipe, not a file; ...");
// empty when they would write it. A program may ask first, so as to refuse
// before any work.
std::string DBCheckReplaceable(const std::string& path);

// Why a file could not be written at path, as far as can be told before
// writing it: what DBCheckReplaceable refuses, a folder at the path, a
// folder beside it that is missing or where no file can be made (read-only,
// not ours), or a file system with no space left. Empty when none holds;
// the write may still fail (a disk that fills meanwhile), and the writers
// below then say why, leaving the old file as it was. It makes and removes
// an empty temporary file beside the path.
std::string DBCheckWritable(const std::string& path);

// Replaces the file path names by text: the text goes to a new temporary
// file beside it (created exclusively, so nothing in the way is followed),
// is flushed to disk and renamed over the file; then the folder is flushed.
// A symbolic link is kept and the file it names is replaced. A pipe, a
// socket or a device at the path (or at the end of its links) is refused
// and left as it is: a rename would put a file in its place, and writing
// into it is no file a user can keep. Returns an empty text on success,
// else why it failed; the old file is then as it was and no temporary
// file is left.
std::string DBReplaceFile(const std::string& path, const std::string& text);

// The same for a writer that opens the file by its name (a library that
// writes a whole document): Begin makes the new, empty temporary file beside
// the target, the writer writes TempPath(), Commit flushes it to disk and
// renames it over the target; Abort, or the end of a replacement never
// committed, removes it. Until Commit's rename the old file is untouched.
// Each step returns an empty text on success, else why it failed. Begin
// refuses what DBReplaceFile refuses, and Commit refuses it too when it
// was put at the path meanwhile.
class DBFileReplacement {
 public:
  DBFileReplacement() = default;
  ~DBFileReplacement() { Abort(); }
  DBFileReplacement(const DBFileReplacement&) = delete;
  DBFileReplacement& operator=(const DBFileReplacement&) = delete;

  std::string Begin(const std::string& path);
  const std::string& TempPath() const { return m_tmp; }
  std::string Commit();
  void Abort();

 private:
  std::string m_target, m_tmp;
};
