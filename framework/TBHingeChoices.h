// The texts of the hinge property tables' choices, by message key: a
// choice list's texts, the code of a text, a drop-down's item list and a
// column title.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "CMsgDll.h"
#include "CString.h"

namespace TBHingeChoices {

// The texts of the keys, in order.
inline void LoadList(CStringArray& list, std::span<const char* const> keys) {
  list.RemoveAll();
  for (const char* k : keys) list.Add(CMsgDll::LoadStr(k));
}
// The index of the first key whose text is the text; 0 when none.
inline int CodeOf(std::span<const char* const> keys, const CString& text) {
  for (size_t i = 0; i < keys.size(); ++i)
    if (text == CMsgDll::LoadStr(keys[i])) return (int)i;
  return 0;
}
// A drop-down list: each text followed by "\n".
inline CString ListOf(std::initializer_list<const char*> keys) {
  CString s;
  for (const char* k : keys) s += CMsgDll::LoadStr(k) + "\n";
  return s;
}
// The initial-stiffness choices of a row: the EI fractions with the user
// value (bEI), else the user value and the elastic stiffness.
inline CString StiffChoiceList(bool bEI) {
  return bEI ? ListOf({"IDS_TB_PHGE_PROP_6EI", "IDS_TB_PHGE_PROP_3EI", "IDS_TB_PHGE_PROP_2EI", "IDS_TB_PHGE_PROP_User"})
             : ListOf({"IDS_TB_PHGE_PROP_User", "IDS_TB_PHGE_PROP_ElasticStiff"});
}
// A column title: the text of a message key, else the title itself.
inline CString TitleOf(const char* psz) {
  return std::string_view(psz).rfind("IDS_", 0) == 0 ? CMsgDll::LoadStr(psz) : CString(psz);
}

}  // namespace TBHingeChoices
