// The per-process registry of table names and their column preferences.
//
// Tables register at static initialisation (in any file order), so the
// registry is constructed on first use. The preferences a table shows are
// its registered defaults with the user's stored items laid over them; the
// stored items live in one JSON file in the user's configuration folder
// (see README.md for its format). A damaged file is ignored with a warning.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "STBPrefItem.h"

class CTBPrefRegistry {
 public:
  static CTBPrefRegistry& Instance();

  // Registers a name with its callback; a second registration of the same
  // name keeps the first. Returns the name.
  CString Register(LPCSTR lpszName, PFN_TBPREFINFO pfn);
  BOOL IsRegistered(LPCSTR lpszName) const;
  int GetRegisteredCount() const { return (int)m_tables.size(); }

  // The items in force for a registered name (stored over registered), or
  // null for an unregistered name. The array belongs to the registry and
  // stays valid until Reload.
  CArray<STBPrefItem>* GetPrefInfo(LPCSTR lpszName);
  // A fresh copy of the registered defaults (empty for unknown names).
  CArray<STBPrefItem> GetDefaultPrefInfo(LPCSTR lpszName) const;

  // Copies widths into the items in force of a name; extra widths are
  // ignored and missing ones leave their items alone. FALSE for unknown
  // names.
  BOOL SetCurrColWidths(LPCSTR lpszName, const CArray<int>& widths);

  // Stores the items in force of a name into the preference file, keeping
  // the other tables' entries. Atomic: temporary file, then rename. FALSE
  // (with a warning) when the file cannot be written.
  BOOL WriteToFile(LPCSTR lpszName);

  // Forgets what was read from the file and the items in force, as a new
  // process would: the next GetPrefInfo reads the file again.
  void Reload();

  // Where the preferences are stored: $ZYN_TB_CONFIG_DIR, else
  // $XDG_CONFIG_HOME/zyn_tb, else ~/.config/zyn_tb.
  static CString GetConfigDir();
  static CString GetFilePath();

  // Warnings about the preference file (damaged content, write failures).
  const std::vector<CString>& GetWarnings() const { return m_warnings; }
  void ClearWarnings() { m_warnings.clear(); }

 private:
  CTBPrefRegistry() = default;
  struct Table {
    PFN_TBPREFINFO pfn = nullptr;
    std::unique_ptr<CArray<STBPrefItem>> pInForce;
  };
  void EnsureStoredLoaded();
  // Reads the file; FALSE (and a warning) when it exists but is damaged.
  bool ReadFile(std::map<std::string, std::vector<STBPrefItem>>& out, bool bWarn);
  void Warn(const CString& text);

  std::map<std::string, Table> m_tables;
  std::map<std::string, std::vector<STBPrefItem>> m_stored;
  bool m_bStoredLoaded = false;
  std::vector<CString> m_warnings;
};
