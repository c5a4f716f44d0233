#pragma once
// The list of a Jet file's tables, read from its catalog (MSysObjects, whose definition
// every Jet file has on page 2) through the same definition parse and row walk as any
// table.

#include <cstdint>
#include <string>
#include <vector>

#include "jet/JetImage.h"
#include "model/Result.h"

namespace orvane::jet {

struct CatalogTable {
  std::string name;
  uint32_t definitionPage = 0;
  bool system = false;  // a table Access keeps for itself (MSys...)
};

// The tables the catalog lists (local tables only, not links or queries), in its stored
// order. An Error when the catalog cannot be read whole.
Result<std::vector<CatalogTable>> ReadCatalog(const JetImage& image);

}  // namespace orvane::jet
