// CMsgDll: the message-text service. Every text the user sees is looked up
// by key ("IDS_..."); the texts come from resources/messages.tsv, which is
// compiled into this library.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "CString.h"

class CMsgDll {
 public:
  // The text of a key. The pointer stays valid across the next
  // kLoadStrRing - 1 calls (a ring of buffers), so callers copy it at once;
  // passing two or three texts to one Format call is safe. An unknown key
  // returns the key itself and is counted. A null key gives "".
  // nReserved is accepted and ignored (callers pass 0).
  static LPCSTR pfuncLoadStr(LPCSTR lpszKey, int nReserved = 0);
  static constexpr int kLoadStrRing = 8;

  // Copying convenience over pfuncLoadStr.
  static CString LoadStr(LPCSTR lpszKey) { return CString(pfuncLoadStr(lpszKey, 0)); }

  // The text without its enclosing single quotes: "'i -> j'" gives "i -> j".
  // A text that does not both begin and end with a quote comes back unchanged.
  static CString RemoveQuote(LPCSTR lpszText);

  // ---- Diagnostics and test hooks (not part of the host's interface) ----

  // TRUE when the key has a text (an override counts).
  static BOOL HasText(LPCSTR lpszKey);
  // Unknown keys asked for since the last reset, sorted, each with how often.
  static std::vector<std::pair<std::string, int>> GetUnknownKeys();
  static int GetUnknownCount();  // total number of unknown look-ups
  static void ResetUnknownKeys();
  // Replaces the text of a key until ClearTextOverrides (for example an
  // empty none text). The key need not be in the table.
  static void SetTextOverride(LPCSTR lpszKey, LPCSTR lpszText);
  static void ClearTextOverrides();
  // Every entry of the compiled table, in file order.
  static const std::vector<std::pair<std::string, std::string>>& GetAllTexts();
  // Problems found while reading the table: malformed lines and keys given
  // twice (the first text wins). Empty for a healthy table.
  static const std::vector<std::string>& GetTableProblems();

  // Reads a table in messages.tsv syntax; exposed so the syntax is testable.
  // Lines: KEY<TAB>text. Blank lines and lines starting with '#' are skipped.
  // In the text, \n \t \r and \\ stand for a line feed, a tab, a carriage
  // return and a backslash.
  static void ParseTable(const char* data, size_t size,
                         std::vector<std::pair<std::string, std::string>>& entries,
                         std::vector<std::string>& problems);
};
