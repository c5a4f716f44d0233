#include "jet/JetCatalog.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "jet/JetDefinition.h"
#include "jet/JetPageWalk.h"
#include "jet/JetRowDecode.h"
#include "model/ValueText.h"

namespace orvane::jet {

namespace {

constexpr uint32_t kCatalogPage = 2;
constexpr double kLocalTable = 1;
// Flags that mark a system table.
constexpr uint32_t kSystemFlags = 0x80000002;

Error CatalogDamaged(const std::string& why) {
  const std::string prefix = "the file is damaged: ";
  std::string text = why;
  if (text.rfind(prefix, 0) == 0) text.erase(0, prefix.size());
  return Error{prefix + "the list of tables in the file cannot be read: " + text};
}

// The catalog's columns that name a table: Id, Name, Type and Flags, in that order.
std::optional<StoredLayout> CatalogColumns(const StoredLayout& all) {
  StoredLayout layout;
  layout.hasVariableArea = all.hasVariableArea;
  layout.columnSlots = all.columnSlots;
  layout.variableSlots = all.variableSlots;
  for (const char* name : {"Id", "Name", "Type", "Flags"}) {
    const auto it =
        std::find_if(all.columns.begin(), all.columns.end(),
                     [&](const StoredColumn& c) { return EqualsIgnoringCase(c.name, name); });
    if (it == all.columns.end()) return std::nullopt;
    layout.columns.push_back(*it);
  }
  const auto type = [&](size_t i) { return layout.columns[i].type; };
  if (type(0) != ColumnType::Long || type(1) != ColumnType::Text ||
      type(2) != ColumnType::Integer || type(3) != ColumnType::Long)
    return std::nullopt;
  return layout;
}

// The object types Access writes into its catalog: tables, links, queries, relations and
// the containers (1 to 10), and the forms, reports, macros and modules (from -32768).
bool KnownObjectType(double type) {
  return (type >= 1 && type <= 10) || (type >= -32768 && type <= -32750);
}

// A catalog whose rows name what no catalog of a sound file names is damaged: an object
// of no known type, two tables on one definition page. (A definition page that is none is
// named when its table is read.)
Status CheckTables(const std::vector<CatalogTable>& tables) {
  std::unordered_set<uint32_t> pages;
  for (const CatalogTable& t : tables) {
    if (!pages.insert(t.definitionPage).second)
      return CatalogDamaged("two tables have their definition on page " +
                            std::to_string(t.definitionPage));
  }
  return Status::Ok();
}

}  // namespace

Result<std::vector<CatalogTable>> ReadCatalog(const JetImage& image) {
  auto definition = ReadTableDefinition(image, "MSysObjects", kCatalogPage);
  if (!definition) return CatalogDamaged(definition.error().message);
  auto layout = CatalogColumns(definition->layout);
  if (!layout) return CatalogDamaged("it lacks a column that names a table");
  TableWalk walk;
  if (Status bad = walk.Check(image, "MSysObjects", *definition); !bad.ok())
    return CatalogDamaged(bad.error().message);
  RowDecoder decoder(image, "MSysObjects", std::move(*layout));
  std::vector<CatalogTable> tables;
  std::vector<Value> row;
  Status read = Status::Ok();
  size_t rowNumber = 0;
  walk.Visit([&](const StoredRow& stored) {
    read = decoder.Decode(stored.bytes, ++rowNumber, row);
    if (!read.ok()) return false;
    const auto* id = std::get_if<double>(&row[0]);
    const auto* name = std::get_if<std::string>(&row[1]);
    const auto* type = std::get_if<double>(&row[2]);
    if (type && !KnownObjectType(*type)) {
      read = Error{"row " + std::to_string(rowNumber) + " names an object of the unknown type " +
                   std::to_string(static_cast<int64_t>(*type))};
      return false;
    }
    if (!id || !name || !type || *type != kLocalTable) return true;
    const auto* flags = std::get_if<double>(&row[3]);
    const auto flagBits = static_cast<uint32_t>(static_cast<int64_t>(flags ? *flags : 0));
    const bool system =
        (flagBits & kSystemFlags) != 0 || EqualsIgnoringCase(name->substr(0, 4), "MSys");
    tables.push_back(
        {*name, static_cast<uint32_t>(static_cast<int64_t>(*id)) & 0x00FFFFFF, system});
    return true;
  });
  if (!read.ok()) return CatalogDamaged(read.error().message);
  if (Status bad = CheckTables(tables); !bad.ok()) return bad.error();
  return tables;
}

}  // namespace orvane::jet
