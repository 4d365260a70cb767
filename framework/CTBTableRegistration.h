// CTBTableRegistration: what one table source file registers with the table
// framework: its table name, the function that lists its default column
// preferences, and its default cell texts.
//
// Each table source file begins with one file-level object:
//
//   static CTBTableRegistration s_reg("TBPont", TBPontPrefInfo,
//                                     {"0", "", "0.0", ...});
//
// The objects only enter a list while the process starts (the list is
// constructed on first use, so the order of files does not matter). The
// module's start-up then registers every name exactly once with
// CTBGrid::RegisterTable and keeps the returned name; unloading releases
// the names again. An object made while the module is already loaded
// registers at once.
//
// Default cell texts: element i is the text of column id i + 1 (the key
// column gets the new key text instead).
#pragma once

#include <initializer_list>
#include <vector>

#include "STBPrefItem.h"
#include "afx.h"

class CTBTableRegistration {
 public:
  CTBTableRegistration(LPCSTR lpszName, PFN_TBPREFINFO pfnPrefInfo,
                       std::initializer_list<const char*> defaultTexts = {});
  // A model table passes the default texts its column table gives.
  CTBTableRegistration(LPCSTR lpszName, PFN_TBPREFINFO pfnPrefInfo, const std::vector<const char*>& defaultTexts);
  ~CTBTableRegistration();
  CTBTableRegistration(const CTBTableRegistration&) = delete;
  CTBTableRegistration& operator=(const CTBTableRegistration&) = delete;

  // The name this file asks for, as written in the source.
  LPCSTR GetRequestedName() const { return m_lpszName; }
  PFN_TBPREFINFO GetPrefInfoFunc() const { return m_pfnPrefInfo; }
  // The name the framework keeps the table under; empty while the module
  // is not loaded. A model table copies it into its grid's table name.
  const CString& GetTableName() const { return m_strTableName; }
  BOOL IsRegistered() const { return m_bRegistered; }
  // How often this entry was handed to CTBGrid::RegisterTable.
  int GetRegisterCallCount() const { return m_nRegisterCalls; }

  // Default texts (null-safe: an index outside the list gives "").
  CStringArray* GetDefaultColTexts() { return &m_defaultTexts; }
  CString GetDefaultColText(int nIndex) const;
  int GetDefaultColTextCount() const { return m_defaultTexts.GetSize(); }

  // ---- The module's list of registrations ------------------------------
  // Every registration object alive, in construction order.
  static const std::vector<CTBTableRegistration*>& GetAll();
  // The registration of a requested name, or null.
  static CTBTableRegistration* Find(LPCSTR lpszName);
  // Start-up: registers every entry not yet registered. Returns how many
  // were registered by this call.
  static int RegisterAll();
  // Unload (or a failed start-up): forgets the registered names. The
  // framework keeps what it was given; a later start-up registers again.
  static void ReleaseAll();
  // Whether start-up has registered the list (set by RegisterAll, cleared
  // by ReleaseAll).
  static BOOL IsListRegistered();

 private:
  void Register();
  static std::vector<CTBTableRegistration*>& List();

  LPCSTR m_lpszName;
  PFN_TBPREFINFO m_pfnPrefInfo;
  CStringArray m_defaultTexts;
  CString m_strTableName;
  BOOL m_bRegistered = FALSE;
  int m_nRegisterCalls = 0;
};
