/*
 * Builds the column preference lists of the civil-defence tables. Entries are positional, so a
 * list must follow its column table: the door-frame list has eight, for key, member, story, four
 * loads and the leaf code.
 */
#include "tables/model/loads/CTBCivilDefenceTable.h"

#include <initializer_list>

namespace TBCivil {

namespace {

// Adds to what the array already holds; a null array is accepted and ignored.
void Append(CArray<STBPrefItem>* pItems, std::initializer_list<STBColPref> prefs) {
  for (const STBColPref& p : prefs)
    if (pItems) pItems->Add(p.Item());
}

}  // namespace

void DefaultPrefItems(CArray<STBPrefItem>* pItems) { Append(pItems, {kKeyPref, kMemberPref, kStoryPref, kLoadPref}); }

void SprsPrefItems(CArray<STBPrefItem>* pItems) {
  Append(pItems, {kKeyPref, kMemberPref, kStoryPref, kAutoPref, kLoadPref, kLoadPref, kLoadPref});
}

void DoorFramePrefItems(CArray<STBPrefItem>* pItems) {
  Append(pItems, {kKeyPref, kMemberPref, kStoryPref, kLoadPref, kLoadPref, kLoadPref, kLoadPref, kCodePref});
}

void WindowFramePrefItems(CArray<STBPrefItem>* pItems) {
  Append(pItems,
         {kKeyPref, kMemberPref, kStoryPref, kLoadPref, kLoadPref, kLoadPref, kLoadPref, kLoadPref, kCodePref});
}

}  // namespace TBCivil
