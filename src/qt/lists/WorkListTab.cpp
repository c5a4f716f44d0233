#include "qt/lists/WorkListTab.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <fstream>
#include <sstream>
#include "qt/lists/RowTable.h"

#include "platform/Paths.h"
#include "report/CsvLine.h"

namespace orvane {

namespace {

enum Column { kTerm, kTakenAs, kItems };

size_t ItemCount(const TermItems& items) {
  return items.nails.size() + items.pins.size() + items.boxes.size();
}

}  // namespace

WorkListTab::WorkListTab(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("tabWork"));
  text_ = Named(new QPlainTextEdit(this), "txtTerms");
  text_->setPlaceholderText(
      QStringLiteral("Nails, PART.PIN, parts or nets from the tester's log, one a line or "
                     "separated by blanks, commas or semicolons"));
  open_ = Named(new QPushButton(QStringLiteral("&Open..."), this), "cmdOpenTerms");
  markAll_ = Named(new QPushButton(QStringLiteral("&Mark all"), this), "cmdMarkAll");
  export_ = Named(new QPushButton(QStringLiteral("&Export..."), this), "cmdExportWork");
  count_ = Named(new QLabel(this), "lblWorkCount");
  table_ = Named(new QTableWidget(0, 3, this), "lstWork");
  table_->setHorizontalHeaderLabels(
      {QStringLiteral("Term"), QStringLiteral("Taken as"), QStringLiteral("Items")});
  MakeRowTable(*table_);
  // Rows high enough for the choice of kinds.
  table_->verticalHeader()->setDefaultSectionSize(QComboBox().sizeHint().height());

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(open_);
  buttons->addWidget(markAll_);
  buttons->addWidget(count_, 1);
  buttons->addWidget(export_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_, 1);
  layout->addLayout(buttons);
  layout->addWidget(table_, 2);

  chooseTermsFile = [this] {
    return QFileDialog::getOpenFileName(this, QStringLiteral("Open"), {},
                                        QStringLiteral("Text files (*.txt *.log);;All files (*)"))
        .toStdString();
  };
  connect(text_, &QPlainTextEdit::textChanged, this, [this] { Resolve(); });
  connect(open_, &QPushButton::clicked, this, [this] { ReadTermsFile(); });
  CallOnClick(*markAll_, onMarkAll);
  CallOnClick(*export_, onExport);
  connect(table_, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
    const auto row = static_cast<size_t>(index.row());
    if (onLocate && index.isValid() && row < work_.size()) onLocate(work_[row]);
  });
  Resolve();
}

WorkListTab::~WorkListTab() = default;

void WorkListTab::SetBoard(const Board* board, const BoardIndex* index) {
  resolver_.reset();
  if (board && index) resolver_ = std::make_unique<TermResolver>(*board, *index);
  Resolve();
}

TermItems WorkListTab::ItemsOf(const WorkTerm& term) const {
  return resolver_ ? resolver_->ItemsOf(term.term, term.kind) : TermItems{};
}

void WorkListTab::Resolve() {
  work_.clear();
  for (const std::string& term : SplitTerms(text_->toPlainText().toStdString()))
    work_.push_back(resolver_ ? resolver_->Resolve(term) : WorkTerm{term, {}, TermKind::NotFound});
  table_->setRowCount(static_cast<int>(work_.size()));
  size_t found = 0;
  for (size_t row = 0; row < work_.size(); ++row) {
    ShowRow(static_cast<int>(row));
    found += work_[row].kind != TermKind::NotFound;
  }
  count_->setText(QString::fromStdString(std::to_string(found) + " of " +
                                         std::to_string(work_.size()) + " found"));
}

// The term, what it is taken as (a choice when it names several kinds) and its items.
void WorkListTab::ShowRow(int row) {
  WorkTerm& w = work_[static_cast<size_t>(row)];
  table_->setItem(row, kTerm, new QTableWidgetItem(QString::fromStdString(w.term)));
  table_->removeCellWidget(row, kTakenAs);
  table_->setItem(row, kTakenAs, new QTableWidgetItem(QString::fromUtf8(TermKindText(w.kind))));
  if (w.kinds.size() > 1) {
    auto* choice = new QComboBox;
    for (const TermKind kind : w.kinds) choice->addItem(QString::fromUtf8(TermKindText(kind)));
    table_->setCellWidget(row, kTakenAs, choice);
    connect(choice, &QComboBox::currentIndexChanged, this, [this, row](int k) {
      WorkTerm& term = work_[static_cast<size_t>(row)];
      if (k < 0 || static_cast<size_t>(k) >= term.kinds.size()) return;
      term.kind = term.kinds[static_cast<size_t>(k)];
      table_->item(row, kTakenAs)->setText(QString::fromUtf8(TermKindText(term.kind)));
      table_->item(row, kItems)->setText(QString::number(ItemCount(ItemsOf(term))));
    });
  }
  table_->setItem(row, kItems, new QTableWidgetItem(QString::number(ItemCount(ItemsOf(w)))));
}

void WorkListTab::ReadTermsFile() {
  const std::string path = chooseTermsFile ? chooseTermsFile() : std::string();
  if (path.empty()) return;
  std::ifstream in(platform::PathOf(path), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  text_->setPlainText(QString::fromStdString(text.str()));
}

std::string WorkListTab::Csv() const {
  std::string csv = CsvLine({"Term", "Taken as", "Items"});
  for (const WorkTerm& w : work_)
    csv += CsvLine({w.term, TermKindText(w.kind), std::to_string(ItemCount(ItemsOf(w)))});
  return csv;
}

}  // namespace orvane
