/*
 * Reads a written ZIP workbook back and returns the first reason found why it is not whole, or an
 * empty string. ReadDirectory finds the end record near the file's tail and turns the central
 * directory into Members. CheckMember then unpacks them one by one, compares length and CRC with
 * the directory's, and passes XML parts through XmlBalance. Contents go through in pieces of at
 * most 64 KB, so a large member is not held whole. The reads share one descriptor but give their
 * own offsets, so their order does not depend on a file position.
 */
#include "TBWorkbookCheck.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Signatures as U32 reads them, lowest byte first: 0x06054b50 is 50 4b 05 06 on disk.
constexpr uint32_t kEndSig = 0x06054b50, kEnd64Sig = 0x06064b50, kEnd64LocSig = 0x07064b50;
constexpr uint32_t kCentralSig = 0x02014b50, kLocalSig = 0x04034b50;
// The fixed parts of the records only; names, extra fields and comments of varying length follow
// them.
constexpr size_t kEndSize = 22, kCentralSize = 46, kLocalSize = 30;

// Put together byte by byte, so neither the alignment of p nor the machine's byte order matters.
uint16_t U16(const unsigned char* p) { return (uint16_t)(p[0] | p[1] << 8); }
uint32_t U32(const unsigned char* p) { return (uint32_t)U16(p) | (uint32_t)U16(p + 2) << 16; }
uint64_t U64(const unsigned char* p) { return (uint64_t)U32(p) | (uint64_t)U32(p + 4) << 32; }

// pread may return less than asked, so it is repeated until n bytes are in. Reaching the end of
// the file first is a failure.
bool ReadAt(int fd, uint64_t offset, size_t n, std::vector<unsigned char>& buf) {
  buf.resize(n);
  size_t done = 0;
  while (done < n) {
    const ssize_t got = ::pread(fd, buf.data() + done, n - done, (off_t)(offset + done));
    if (got <= 0) return false;
    done += (size_t)got;
  }
  return true;
}

// Follows the tags of an XML text given in pieces: one root element, every
// tag closed by its own name.
class XmlBalance {
 public:
  // All state is in the members, so a tag may be split between two calls. After the first fault
  // the rest is ignored.
  void Feed(const unsigned char* p, size_t n) {
    for (size_t i = 0; i < n && m_bOk; ++i) {
      const char c = (char)p[i];
      if (!m_bInTag) {
        if (c == '<') {
          m_bInTag = true;
          m_tag.clear();
          m_quote = 0;
        }
        continue;
      }
      // Inside quotes a '>' or '<' is plain text: in <a b="x>y"> only the last '>' ends the tag.
      if (m_quote) {
        if (c == m_quote) m_quote = 0;
      } else if (c == '"' || c == '\'') {
        m_quote = c;
      } else if (c == '<') {
        m_bOk = false;
        break;
      } else if (c == '>') {
        m_bInTag = false;
        EndTag();
        continue;
      }
      // Only the name matters, and a trailing '/'.
      if (m_tag.size() < 256) m_tag += c;
      // Kept apart from m_tag, which stops growing at 256 characters and may lack the tag's end.
      // The closing '>' does not get here, so this tells of the character before it.
      m_bLastSlash = c == '/';
    }
  }
  bool Whole() const { return m_bOk && !m_bInTag && m_open.empty() && m_nRoots == 1; }

 private:
  void EndTag() {
    if (m_tag.empty()) {
      m_bOk = false;
      return;
    }
    // Declarations, processing instructions and comments neither open nor close an element.
    if (m_tag[0] == '?' || m_tag[0] == '!') return;
    if (m_tag[0] == '/') {
      const std::string name = Name(1);
      if (m_open.empty() || m_open.back() != name) {
        m_bOk = false;
        return;
      }
      m_open.pop_back();
      // A root counts once it is closed, so m_nRoots above 0 with nothing open means that any
      // further element is a second root. For <a/><b/> the count reaches 2 and Whole fails.
      if (m_open.empty()) ++m_nRoots;
      return;
    }
    if (m_bLastSlash) {
      if (m_open.empty()) ++m_nRoots;
      return;
    }
    if (m_open.empty() && m_nRoots > 0) m_bOk = false;  // a second root
    m_open.push_back(Name(0));
  }
  std::string Name(size_t from) const {
    const size_t end = m_tag.find_first_of(" \t\r\n/", from);
    return m_tag.substr(from, end == std::string::npos ? std::string::npos : end - from);
  }

  // The names of the elements still open, innermost last; a closing tag must match the last.
  std::vector<std::string> m_open;
  std::string m_tag;
  char m_quote = 0;
  bool m_bInTag = false, m_bLastSlash = false, m_bOk = true;
  int m_nRoots = 0;
};

struct Member {
  std::string name;
  uint16_t nMethod = 0;
  uint32_t nCrc = 0;
  uint64_t nPacked = 0, nSize = 0, nOffset = 0;
};

// The members the central directory lists; false when it cannot be read.
bool ReadDirectory(int fd, uint64_t nFile, std::vector<Member>& members) {
  std::vector<unsigned char> tail;
  // A comment of up to 65535 bytes may follow the end record, so the record starts within the last
  // 65557 bytes.
  const uint64_t nTail = std::min<uint64_t>(nFile, kEndSize + 0xffff);
  if (nTail < kEndSize || !ReadAt(fd, nFile - nTail, (size_t)nTail, tail)) return false;
  // One past the last possible place, as the loop steps back before it looks. The signature
  // nearest the end of the file wins.
  size_t at = tail.size() - kEndSize + 1;
  do {
    --at;
  } while (at > 0 && U32(&tail[at]) != kEndSig);
  if (U32(&tail[at]) != kEndSig) return false;
  const uint64_t nEnd = nFile - nTail + at;
  uint64_t nCount = U16(&tail[at + 10]), nDirSize = U32(&tail[at + 12]), nDirAt = U32(&tail[at + 16]);
  // A field filled with ones says that its value is in the 64-bit end record, which is found
  // through the 20-byte locator just before the ordinary one.
  if (nCount == 0xffff || nDirSize == 0xffffffff || nDirAt == 0xffffffff) {
    std::vector<unsigned char> loc, end64;
    if (nEnd < 20 || !ReadAt(fd, nEnd - 20, 20, loc) || U32(loc.data()) != kEnd64LocSig) return false;
    if (!ReadAt(fd, U64(&loc[8]), 56, end64) || U32(end64.data()) != kEnd64Sig) return false;
    nCount = U64(&end64[32]);
    nDirSize = U64(&end64[40]);
    nDirAt = U64(&end64[48]);
  }
  std::vector<unsigned char> dir;
  if (nDirAt + nDirSize > nFile || !ReadAt(fd, nDirAt, (size_t)nDirSize, dir)) return false;
  size_t p = 0;
  for (uint64_t k = 0; k < nCount; ++k) {
    // A count higher than the records present ends here, when the directory's bytes run out.
    if (p + kCentralSize > dir.size() || U32(&dir[p]) != kCentralSig) return false;
    const unsigned char* h = &dir[p];
    Member m;
    m.nMethod = U16(h + 10);
    m.nCrc = U32(h + 16);
    m.nPacked = U32(h + 20);
    m.nSize = U32(h + 24);
    m.nOffset = U32(h + 42);
    const size_t nName = U16(h + 28), nExtra = U16(h + 30), nComment = U16(h + 32);
    if (p + kCentralSize + nName + nExtra + nComment > dir.size()) return false;
    m.name.assign((const char*)h + kCentralSize, nName);
    // The 64-bit sizes and offset of a large member, in this order, for
    // the fields that say so.
    for (size_t e = 0; e + 4 <= nExtra;) {
      const unsigned char* x = h + kCentralSize + nName + e;
      const size_t nLen = U16(x + 2);
      if (U16(x) == 1) {
        size_t q = 4;
        // Only a field filled with ones has an 8-byte value here, and q moves on only when one is
        // taken. If just the offset is so marked, its value is the first, at q = 4.
        auto take = [&](uint64_t& v) {
          if (v != 0xffffffff || q + 8 > 4 + nLen) return;
          v = U64(x + q);
          q += 8;
        };
        take(m.nSize);
        take(m.nPacked);
        take(m.nOffset);
      }
      e += 4 + nLen;
    }
    members.push_back(std::move(m));
    p += kCentralSize + nName + nExtra + nComment;
  }
  return true;
}

// Empty when the member inflates whole (and, for an XML part, balanced).
std::string CheckMember(int fd, uint64_t nFile, const Member& m) {
  const std::string cut = m.name + " is incomplete";
  std::vector<unsigned char> buf;
  if (!ReadAt(fd, m.nOffset, kLocalSize, buf) || U32(buf.data()) != kLocalSig) return cut;
  // The lengths of name and extra field come from the local header, since its extra field may
  // differ from the directory's.
  uint64_t at = m.nOffset + kLocalSize + U16(&buf[26]) + U16(&buf[28]);
  if (at + m.nPacked > nFile || (m.nMethod != 0 && m.nMethod != 8)) return cut;
  const bool bXml = m.name.ends_with(".xml") || m.name.ends_with(".rels");
  XmlBalance xml;
  uLong crc = crc32(0, Z_NULL, 0);
  uint64_t nOut = 0;
  auto take = [&](const unsigned char* p, size_t n) {
    crc = crc32(crc, p, (uInt)n);
    nOut += n;
    if (bXml) xml.Feed(p, n);
  };
  z_stream z{};
  // Negative window bits mean raw deflate data, without the zlib header and checksum, as ZIP
  // stores it.
  if (m.nMethod == 8 && inflateInit2(&z, -MAX_WBITS) != Z_OK) return cut;
  std::vector<unsigned char> out(1 << 16);
  // A deflated member of no packed bytes leaves this at Z_OK and so fails the test for the
  // stream's end.
  int rc = Z_OK;
  for (uint64_t left = m.nPacked; left > 0;) {
    const size_t n = (size_t)std::min<uint64_t>(left, 1 << 16);
    if (!ReadAt(fd, at, n, buf)) break;
    at += n;
    left -= n;
    if (m.nMethod == 0) {
      take(buf.data(), n);
      continue;
    }
    z.next_in = buf.data();
    z.avail_in = (uInt)n;
    // A full output buffer may mean that more is waiting, so inflate is called again even with the
    // input used up. If nothing was waiting it returns Z_BUF_ERROR, which only means that the next
    // piece is needed.
    do {
      z.next_out = out.data();
      z.avail_out = (uInt)out.size();
      rc = inflate(&z, Z_NO_FLUSH);
      if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) break;
      take(out.data(), out.size() - z.avail_out);
    } while (z.avail_out == 0 && rc == Z_OK);
    if (rc == Z_STREAM_END || (rc != Z_OK && rc != Z_BUF_ERROR)) break;
  }
  if (m.nMethod == 8) inflateEnd(&z);
  // Data cut short can inflate without an error; only Z_STREAM_END shows that the stream was
  // complete.
  if (m.nMethod == 8 && rc != Z_STREAM_END) return cut;
  if (crc != m.nCrc || nOut != m.nSize) return cut;
  if (bXml && !xml.Whole()) return cut;
  return {};
}

}  // namespace

std::string TBCheckWrittenWorkbook(const std::string& strPath) {
  const int fd = ::open(strPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "the workbook cannot be read back";
  struct stat st;
  std::string why;
  std::vector<Member> members;
  // An archive that lists no members is refused as well, since the loop below would find nothing
  // wrong with it.
  if (::fstat(fd, &st) != 0 || !ReadDirectory(fd, (uint64_t)st.st_size, members) || members.empty()) {
    why = "the workbook's table of contents is incomplete";
  } else {
    for (const Member& m : members)
      if (why = CheckMember(fd, (uint64_t)st.st_size, m); !why.empty()) break;
  }
  ::close(fd);
  return why;
}
