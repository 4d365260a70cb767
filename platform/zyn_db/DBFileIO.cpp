#include "DBFileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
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

}  // namespace

std::string DBReplaceFile(const std::string& path, const std::string& text) {
  std::string target = path, why;
  if (target.empty()) return "no file name";
  if (!ResolveLinks(target, why)) return why;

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
  auto fail = [&](const char* what) {
    std::string w = WithErrno(what);
    if (fd >= 0) ::close(fd);
    ::unlink(tmp.c_str());
    return w;
  };
  if (::fchmod(fd, mode) != 0) return fail("cannot set the permissions");
  if (!WriteAll(fd, text)) return fail("cannot write");
  if (::fsync(fd) != 0) return fail("cannot flush to disk");
  int rc = ::close(fd);
  fd = -1;
  if (rc != 0) return fail("cannot write");
  if (::rename(tmp.c_str(), target.c_str()) != 0) return fail("cannot replace the file");

  // The rename itself lasts only once the folder is on disk.
  int dfd = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    if (::fsync(dfd) != 0 && errno != EINVAL && errno != EROFS) {
      why = WithErrno("saved, but the folder cannot be flushed to disk");
      ::close(dfd);
      return why;
    }
    ::close(dfd);
  }
  return {};
}
