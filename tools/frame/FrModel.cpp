/*
 * Finds a node's index by scanning; the first match wins.
 */
#include "FrModel.h"

int FrStructure::NodeIndex(int nId) const {
  for (size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].nId == nId) return (int)i;
  return -1;
}
