#pragma once
// What changed between two revisions of a board, item by item, in the file's own units.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "compare/FileBoard.h"
#include "report/BoardItems.h"

namespace orvane {

enum class ItemKind { Nail, Pin, Part };

// One nail (name and side), pin (part, pin number and side: top, bottom or both for a pin of
// layer 0) or part (name; side is the sides its pins lie on), spelled as its board spells it:
// the old board, or the new one for an item added.
struct DiffItem {
  ItemKind kind = ItemKind::Nail;
  std::string name;  // the nail, or the part
  int16_t pin = 0;   // pins only
  Sides side = Sides::None;
  std::string net;  // of a nail or pin, in the board it is named from
  // The record in the old and the new board: a nail, a pin, or one of the part's boxes;
  // nullopt where the board has none.
  std::optional<ItemRef> oldRef, newRef;
};

// An item added (standing where the new board has it) or removed (where the old one had it).
struct PlacedItem {
  DiffItem item;
  std::optional<FilePoint> at;  // nullopt for a part without a box
};

struct MovedItem {
  DiffItem item;
  FilePoint from;  // in the old board
  FilePoint to;    // in the new board, as its file holds it
  double dx = 0;   // the move, after the common shift when there is one
  double dy = 0;
  double distance = 0;  // its length, to 9 significant digits
};

// One field of an item that holds another value: "net", "type", "grid", "name" or "side".
struct ChangedField {
  DiffItem item;
  std::string field;
  std::string oldText, newText;
};

struct ItemChanges {
  std::vector<PlacedItem> added, removed;
  std::vector<MovedItem> moved;
  std::vector<ChangedField> changed;

  size_t Count() const { return added.size() + removed.size() + moved.size() + changed.size(); }
};

struct NetItem {
  std::string name;
  uint32_t pins = 0, nails = 0;
};

// A net of the old board whose members (its pins, or its nails when it has no pins) are
// exactly those of a net of the new board that has another name.
struct NetRename {
  std::string from, to;
};

struct NetChanges {
  std::vector<NetItem> added, removed;
  std::vector<NetRename> renamed;

  size_t Count() const { return added.size() + removed.size() + renamed.size(); }
};

// The bounding box of an outline.
struct FileExtent {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

struct BoardDiff {
  double tolerance = 0;  // moves no longer than this are no moves
  // The offset that most items of the new board lie at against the old (new - old), when
  // more than half of the nails and pins found in both moved by it; every position of the
  // new board is compared after taking it off.
  std::optional<FilePoint> shift;
  bool outlinesDiffer = false;  // in points or in place (after the shift)
  FileExtent oldOutline, newOutline;
  ItemChanges nails, pins, parts;
  NetChanges nets;

  size_t Count() const { return nails.Count() + pins.Count() + parts.Count() + nets.Count(); }
};

struct CompareOptions {
  double tolerance = 0;  // file units
};

// The differences of newBoard against oldBoard. Nails are matched by name and side, pins by
// part, pin number and side, parts and nets by name, names compared as the board queries
// compare them (without regard to case); an item found on the other side only has changed
// side. Each list is in natural order of its names.
BoardDiff CompareBoards(const FileBoard& oldBoard, const FileBoard& newBoard,
                        const CompareOptions& options = {});

}  // namespace orvane
