#include "qt/lists/NetMembers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "model/CountText.h"
#include "qt/lists/RowTable.h"

#include "report/BoardLists.h"
#include "report/CsvLine.h"
#include "view/Units.h"

namespace orvane {

namespace {

const std::vector<std::string> kColumns = {"Item", "Kind", "Side", "Type", "Grid", "X", "Y"};
constexpr int kShownRows = 8;

// A layer-0 pin stands in the members once, for both sides.
std::string PinSide(const PinRecord& pin, bool top) {
  return pin.Layer == 0 ? "both" : top ? "top" : "bottom";
}

}  // namespace

NetMembers::NetMembers(QWidget* parent) : QWidget(parent) {
  caption_ = new QLabel(this);
  caption_->setObjectName(QStringLiteral("lblMembers"));
  caption_->setTextFormat(Qt::PlainText);
  export_ = new QPushButton(QStringLiteral("E&xport net..."), this);
  export_->setObjectName(QStringLiteral("cmdExportMembers"));
  table_ = new QTableWidget(0, static_cast<int>(kColumns.size()), this);
  table_->setObjectName(QStringLiteral("lstMembers"));
  QStringList headers;
  for (const std::string& c : kColumns) headers << QString::fromStdString(c);
  table_->setHorizontalHeaderLabels(headers);
  MakeRowTable(*table_);
  // Room for eight members at least, with the header, a scroll bar and the frame.
  table_->setMinimumHeight(table_->horizontalHeader()->sizeHint().height() +
                           kShownRows * table_->verticalHeader()->defaultSectionSize() +
                           table_->horizontalScrollBar()->sizeHint().height() +
                           2 * table_->frameWidth());

  auto* top = new QHBoxLayout;
  top->addWidget(caption_, 1);
  top->addWidget(export_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(top);
  layout->addWidget(table_, 1);

  connect(table_, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
    const auto row = static_cast<size_t>(index.row());
    if (onActivated && index.isValid() && row < members_.size())
      onActivated(members_[row].pin, members_[row].item);
  });
  CallOnClick(*export_, onExport);
  Clear();
}

void NetMembers::AddRow(const Member& member, const std::vector<std::string>& cells) {
  const int row = table_->rowCount();
  table_->insertRow(row);
  for (size_t c = 0; c < cells.size(); ++c)
    table_->setItem(row, static_cast<int>(c),
                    new QTableWidgetItem(QString::fromStdString(cells[c])));
  members_.push_back(member);
}

void NetMembers::Clear() {
  net_.reset();
  members_.clear();
  table_->setRowCount(0);
  caption_->setText(QStringLiteral("Net: none chosen"));
}

void NetMembers::ShowNet(const Board& board, const BoardIndex& index, uint32_t net,
                         const FileFrame& frame, LengthUnit unit) {
  Clear();
  QStringList headers;
  for (const std::string& c : kColumns)
    headers << QString::fromStdString(c.size() == 1 ? c + " (" + std::string(UnitSymbol(unit)) + ")"
                                                    : c);
  table_->setHorizontalHeaderLabels(headers);
  const auto x = [&](double cx) { return FileNumberText(FilePosition(frame, cx, 0).x); };
  const auto y = [&](double cy) { return FileNumberText(FilePosition(frame, 0, cy).y); };
  if (net >= index.Nets().size()) return;
  net_ = net;
  const NetGroup& group = index.Nets()[*net_];
  caption_->setText(QString::fromStdString("Net: " + std::string(group.name) + "  (" +
                                           CountedText(group.pins, "pin", "pins") + ", " +
                                           CountedText(group.nails, "nail", "nails") + ")"));
  table_->setUpdatesEnabled(false);
  for (const ItemRef ref : index.PinsOf(*net_)) {
    const PinRecord& pin = (ref.top ? board.TopPins : board.BottomPins)[ref.index];
    AddRow({true, ref},
           {pin.Part + "." + pin.Name, "pin", PinSide(pin, ref.top), "", "", x(pin.X), y(pin.Y)});
  }
  for (const ItemRef ref : index.NailsOf(*net_)) {
    const NailRecord& nail = (ref.top ? board.TopNails : board.BottomNails)[ref.index];
    AddRow({false, ref}, {nail.Nail, "nail", ref.top ? "top" : "bottom", nail.Type, nail.Grid,
                          x(nail.X), y(nail.Y)});
  }
  table_->setUpdatesEnabled(true);
}

std::string NetMembers::Csv() const {
  std::string csv = CsvLine(kColumns);
  for (int row = 0; row < table_->rowCount(); ++row) {
    std::vector<std::string> cells;
    for (int c = 0; c < table_->columnCount(); ++c)
      cells.push_back(table_->item(row, c)->text().toStdString());
    csv += CsvLine(cells);
  }
  return csv;
}

}  // namespace orvane
