#pragma once
// Everything on one net, below the lists: a caption naming the net and its counts, every
// pin (part.pin, side) and every nail (number, side, type, grid) on it, and an export
// button. A net's members are few, so the table holds their texts.

#include <QWidget>
#include <functional>
#include <optional>

#include "model/FileFrame.h"
#include "report/BoardIndex.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace orvane {

class NetMembers : public QWidget {
 public:
  explicit NetMembers(QWidget* parent);

  // Shows the members of net (of index over board).
  // Positions in the file's units through frame, their titles naming unit.
  void ShowNet(const Board& board, const BoardIndex& index, uint32_t net, const FileFrame& frame,
               LengthUnit unit);
  // Shows no net.
  void Clear();
  std::optional<uint32_t> Net() const { return net_; }

  // The members as CSV text: Item, Kind, Side, Type, Grid.
  std::string Csv() const;

  QTableWidget& Table() { return *table_; }

  // A member activated (double click, Enter): a pin (of TopPins or BottomPins) or a nail.
  std::function<void(bool pin, ItemRef item)> onActivated;
  std::function<void()> onExport;

 private:
  struct Member {
    bool pin;
    ItemRef item;
  };

  void AddRow(const Member& member, const std::vector<std::string>& cells);

  QLabel* caption_;
  QTableWidget* table_;
  QPushButton* export_;
  std::vector<Member> members_;
  std::optional<uint32_t> net_;
};

}  // namespace orvane
