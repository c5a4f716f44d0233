#include "qt/lists/ReportTab.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "qt/lists/RowTable.h"

#include "model/ValueText.h"

namespace orvane {

ReportTab::ReportTab(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("tabReport"));
  summary_ = Named(new QLabel(this), "lblSummary");
  summary_->setTextFormat(Qt::PlainText);
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* spacingLabel = new QLabel(QStringLiteral("Nails &closer than:"), this);
  spacing_ = Named(new QLineEdit(this), "txtSpacing");
  spacing_->setPlaceholderText(QStringLiteral("the 20 closest pairs of each side"));
  spacingLabel->setBuddy(spacing_);
  auto* unitLabel = Named(new QLabel(QStringLiteral("file units"), this), "lblSpacingUnit");
  choice_ = Named(new QComboBox(this), "cboReportList");
  export_ = Named(new QPushButton(QStringLiteral("&Export..."), this), "cmdExportReport");
  note_ = Named(new QLabel(this), "lblReportNote");
  note_->setTextFormat(Qt::PlainText);
  note_->setWordWrap(true);
  note_->hide();
  table_ = Named(new QTableWidget(this), "lstReport");
  MakeRowTable(*table_);

  auto* spacingRow = new QHBoxLayout;
  spacingRow->addWidget(spacingLabel);
  spacingRow->addWidget(spacing_, 1);
  spacingRow->addWidget(unitLabel);
  auto* listRow = new QHBoxLayout;
  listRow->addWidget(choice_, 1);
  listRow->addWidget(export_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summary_);
  layout->addLayout(spacingRow);
  layout->addLayout(listRow);
  layout->addWidget(note_);
  layout->addWidget(table_, 1);

  connect(choice_, &QComboBox::currentIndexChanged, this, [this](int which) { ShowTable(which); });
  connect(table_, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
    const auto which = static_cast<size_t>(choice_->currentIndex());
    if (!onLocate || !index.isValid() || which >= tables_.size()) return;
    const auto& targets = tables_[which].targets;
    if (static_cast<size_t>(index.row()) < targets.size()) onLocate(targets[index.row()]);
  });
  connect(spacing_, &QLineEdit::editingFinished, this, [this] {
    if (onSpacingChanged) onSpacingChanged();
  });
  CallOnClick(*export_, onExport);
}

std::optional<double> ReportTab::Spacing() const {
  const std::optional<double> d = ParseNumber(spacing_->text().toStdString());
  if (d && *d > 0) return d;
  return std::nullopt;
}

void ReportTab::Clear() {
  tables_.clear();
  summary_->clear();
  choice_->clear();
  table_->clear();
  table_->setRowCount(0);
}

void ReportTab::ShowReport(const Board& board, const BoardIndex& index, double canvasPerFileUnit) {
  const int shown = std::max(0, choice_->currentIndex());
  const BoardReport report = MakeBoardReport(board, index, canvasPerFileUnit, Spacing());
  QStringList lines;
  for (const std::string& line : SummaryLines(report)) lines << QString::fromStdString(line);
  summary_->setText(lines.join(QLatin1Char('\n')));
  tables_ = ReportTables(report, board);
  const QSignalBlocker block(choice_);
  choice_->clear();
  for (const TextTable& t : tables_)
    choice_->addItem(QString::fromStdString(t.title + " (" + std::to_string(t.rows.size()) + ")"));
  choice_->setCurrentIndex(std::min(shown, choice_->count() - 1));
  ShowTable(choice_->currentIndex());
}

void ReportTab::ShowTable(int which) {
  table_->clear();
  table_->setRowCount(0);
  note_->hide();
  if (which < 0 || static_cast<size_t>(which) >= tables_.size()) return;
  const TextTable& t = tables_[static_cast<size_t>(which)];
  note_->setText(QString::fromStdString(t.note));
  note_->setVisible(!t.note.empty());
  QStringList headers;
  for (const std::string& c : t.headers) headers << QString::fromStdString(c);
  table_->setColumnCount(headers.size());
  table_->setHorizontalHeaderLabels(headers);
  table_->setRowCount(static_cast<int>(t.rows.size()));
  for (size_t r = 0; r < t.rows.size(); ++r) {
    for (size_t c = 0; c < t.rows[r].size(); ++c)
      table_->setItem(static_cast<int>(r), static_cast<int>(c),
                      new QTableWidgetItem(QString::fromStdString(t.rows[r][c])));
  }
}

std::string ReportTab::Csv() const {
  const auto which = static_cast<size_t>(choice_->currentIndex());
  if (which >= tables_.size()) return {};
  return TableCsv(tables_[which]);
}

}  // namespace orvane
