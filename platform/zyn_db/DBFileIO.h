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
