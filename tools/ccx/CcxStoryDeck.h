// The story step of `zyn-ccx results`: the story step's input gathered from
// the model, its solver deck and the results entry just made (the member
// forces of every static case), and its block added to the entry's
// "stories". Further story steps add their quantities to the same block
// through CcxMergeStories and count the same base stories.
#pragma once

#include <nlohmann/json.hpp>

#include <set>

#include "CString.h"
#include "CcxDeck.h"
#include "CcxStories.h"

// Stories wholly below the highest support: no story shear of their own.
std::set<UINT> CcxBaseStories(DB_CDataBase& db, const CcxDeck& deck);

// The story step's input: the model's stories, the deck's frames and wall
// panels with their axes and levels under their post member numbers and
// types, the lumped masses of the free nodes, and per static case of entry
// with member forces its stations, the deck's horizontal loads and the sum
// of its stored reactions. FALSE naming the place when the entry does not
// fit the deck.
BOOL CcxStoryInputOf(DB_CDataBase& db, const CcxDeck& deck, const nlohmann::json& entry, CcxStoryInput& in,
                     CString& strError);

// Adds a story step's block to entry["stories"]: the intensity, the base
// stories and each case's quantities beside those already there. Throws
// std::runtime_error naming the place when a case's quantity is there
// already, or when both state an intensity or base stories and they differ.
void CcxMergeStories(nlohmann::json& entry, const nlohmann::json& block);

// The story shears and weights of the entry's static cases, checked and
// merged into its "stories" block; nothing when no static case carries
// member forces. FALSE naming the place ("stories: case 5, story 3 ...").
BOOL CcxAddStories(DB_CDataBase& db, const CcxDeck& deck, nlohmann::json& entry, CString& strError);
