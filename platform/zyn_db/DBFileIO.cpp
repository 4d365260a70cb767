#include "DBFileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

std::string WithErrno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Follows symbolic links (a dangling one too: its target is then created).
bool ResolveLinks(std::string& path, std::string& why) {
  for (int i = 0; i < 40; ++i) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    std::vector<char> buf((size_t)(st.st_size > 0 ? st.st_size : 255) + 1);
    ssize_t n = ::readlink(path.c_str(), buf.data(), buf.size());
    if (n < 0 || (size_t)n >= buf.size()) {
      why = WithErrno("cannot read the symbolic link");
      return false;
    }
    std::string link(buf.data(), (size_t)n);
    if (link.empty() || link[0] != '/') {
      size_t slash = path.rfind('/');
      if (slash != std::string::npos) link = path.substr(0, slash + 1) + link;
    }
    path = link;
  }
  why = "too many levels of symbolic links";
  return false;
}

bool WriteAll(int fd, const std::string& text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= (size_t)n;
  }
  return true;
}

// Why the file at target (links followed) may not be replaced: a pipe, a
// socket or a device; empty otherwise (missing, a file, a folder, which
// the rename refuses).
std::string SpecialFileProblem(const std::string& target) {
  struct stat st;
  if (::stat(target.c_str(), &st) != 0 || S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) return {};
  return std::string("is ") + DBSpecialFileText(st.st_mode) + ", not a file; nothing was written to it";
}

}  // namespace

const char* DBSpecialFileText(mode_t mode) {
  return S_ISFIFO(mode) ? "a pipe" : S_ISSOCK(mode) ? "a socket" : "a device";
}

std::string DBCheckReplaceable(const std::string& path) {
  std::string target = path, why;
  if (!ResolveLinks(target, why)) return {};  // left to the writer, which says why
  return SpecialFileProblem(target);
}

std::string DBCheckWritable(const std::string& path) {
  if (path.empty()) return "no file name";
  std::string target = path, why;
  if (!ResolveLinks(target, why)) return why;
  if (std::string special = SpecialFileProblem(target); !special.empty()) return special;
  struct stat st;
  if (::stat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return "is a folder, not a file; nothing was written to it";
  // The writers' first step, undone: a file can be made beside the target.
  DBFileReplacement probe;
  if (std::string made = probe.Begin(path); !made.empty()) return made;
  struct statvfs fs;
  if (::statvfs(FolderOf(target).c_str(), &fs) == 0 && fs.f_bavail == 0) {
    errno = ENOSPC;
    return WithErrno("cannot write");
  }
  return {};
}

std::string DBFileReplacement::Begin(const std::string& path) {
  Abort();
  std::string target = path, why;
  if (target.empty()) return "no file name";
  if (!ResolveLinks(target, why)) return why;
  if (std::string special = SpecialFileProblem(target); !special.empty()) return special;

  // The new file keeps the old one's permissions; a new one gets the usual.
  mode_t mode;
  struct stat st;
  if (::stat(target.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }

  std::string tmp = target + ".tmp-XXXXXX";
  int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) return WithErrno("cannot create a temporary file beside it");
  if (::fchmod(fd, mode) != 0) {
    why = WithErrno("cannot set the permissions");
    ::close(fd);
    ::unlink(tmp.c_str());
    return why;
  }
  ::close(fd);
  m_target = target;
  m_tmp = tmp;
  return {};
}

void DBFileReplacement::Abort() {
  if (!m_tmp.empty()) ::unlink(m_tmp.c_str());
  m_target.clear();
  m_tmp.clear();
}

std::string DBFileReplacement::Commit() {
  if (m_tmp.empty()) return "nothing was written";
  auto fail = [&](const char* what) {
    std::string w = WithErrno(what);
    Abort();
    return w;
  };
  int fd = ::open(m_tmp.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail("cannot write");
  const int rc = ::fsync(fd);
  const int err = errno;
  ::close(fd);
  errno = err;
  if (rc != 0) return fail("cannot flush to disk");
  // Something put at the path while the file was written is no more ours
  // to replace than it was before.
  if (std::string special = SpecialFileProblem(m_target); !special.empty()) {
    Abort();
    return special;
  }
  if (::rename(m_tmp.c_str(), m_target.c_str()) != 0) return fail("cannot replace the file");
  const std::string folder = FolderOf(m_target);
  m_tmp.clear();  // it is the file now
  m_target.clear();

  // The rename itself lasts only once the folder is on disk.
  int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    if (::fsync(dfd) != 0 && errno != EINVAL && errno != EROFS) {
      std::string why = WithErrno("saved, but the folder cannot be flushed to disk");
      ::close(dfd);
      return why;
    }
    ::close(dfd);
  }
  return {};
}

std::string DBReplaceFile(const std::string& path, const std::string& text) {
  DBFileReplacement file;
  std::string why = file.Begin(path);
  if (!why.empty()) return why;
  int fd = ::open(file.TempPath().c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return WithErrno("cannot write");
  if (!WriteAll(fd, text))
    why = WithErrno("cannot write");
  else if (::fsync(fd) != 0)
    why = WithErrno("cannot flush to disk");
  if (::close(fd) != 0 && why.empty()) why = WithErrno("cannot write");
  if (!why.empty()) return why;  // the temporary file goes with `file`
  return file.Commit();
}
