#include "qt/lists/ReportTab.h"

#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPromise>
#include <QPushButton>
#include <QTableWidget>
#include <QThreadPool>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>

#include "qt/DialogMemory.h"
#include "qt/FileNameText.h"
#include "qt/lists/ReportPaper.h"
#include "qt/lists/RowTable.h"

#include "model/ValueText.h"
#include "report/ProbeTables.h"

namespace orvane {

namespace {

// The keep-outs typed are remembered per board, by its path.
const QString kKeepOutMemory = QStringLiteral("ReportKeepOuts");

QString MemoryKey(const std::string& boardFile, const QLineEdit& field) {
  const QByteArray path = QUrl::toPercentEncoding(FileNameOf(boardFile));
  return QString::fromLatin1(path) + QLatin1Char('/') + field.objectName();
}

}  // namespace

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
  print_ = Named(new QPushButton(QStringLiteral("&Print..."), this), "cmdPrintReport");
  unit_ = Named(new QLabel(this), "lblReportUnit");
  auto* keepOutRow = new QHBoxLayout;
  keepOutRow->addWidget(
      new QLabel(QStringLiteral("Keep-outs in file units: pins of other nets"), this));
  keepOutPin_ = AddKeepOut("txtKeepOutPin", kDefaultKeepOutPinMil);
  keepOutRow->addWidget(keepOutPin_, 1);
  keepOutRow->addWidget(new QLabel(QStringLiteral("parts"), this));
  keepOutPart_ = AddKeepOut("txtKeepOutPart", kDefaultKeepOutPartMil);
  keepOutRow->addWidget(keepOutPart_, 1);
  keepOutRow->addWidget(new QLabel(QStringLiteral("outline"), this));
  keepOutOutline_ = AddKeepOut("txtKeepOutOutline", kDefaultKeepOutOutlineMil);
  keepOutRow->addWidget(keepOutOutline_, 1);
  ShowKeepOutDefaults();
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
  listRow->addWidget(print_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summary_);
  layout->addLayout(spacingRow);
  layout->addWidget(unit_);
  layout->addLayout(keepOutRow);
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
  CallOnClick(*print_, onPrint);
  choosePrinter = [this](QPrinter& printer) {
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
  };
  pairSearch_ = new QFutureWatcher<FoundPairs>(this);
  connect(pairSearch_, &QFutureWatcherBase::finished, this, [this] { PairsFound(); });
}

std::optional<double> ReportTab::Spacing() const {
  const std::optional<double> d = ParseNumber(spacing_->text().toStdString());
  if (d && *d > 0 && std::isfinite(*d)) return d;
  return std::nullopt;
}

QLineEdit* ReportTab::AddKeepOut(const char* name, double defaultMil) {
  auto* field = Named(new QLineEdit(this), name);
  field->setProperty("defaultMil", defaultMil);
  connect(field, &QLineEdit::editingFinished, this, [this, field] {
    if (!boardFile_.empty())
      RememberChoice(kKeepOutMemory, MemoryKey(boardFile_, *field), field->text());
    if (onSpacingChanged) onSpacingChanged();
  });
  return field;
}

void ReportTab::SetBoardFile(const std::string& path) {
  boardFile_ = path;
  for (QLineEdit* field : {keepOutPin_, keepOutPart_, keepOutOutline_})
    field->setText(RememberedChoice(kKeepOutMemory, MemoryKey(path, *field), QString()).toString());
}

// Each empty field says what stands for it: the default in mil, in file units once the
// unit is known.
void ReportTab::ShowKeepOutDefaults() {
  unit_->setText(QString::fromStdString("Unit: " + UnitText(boardUnit_)));
  for (QLineEdit* field : {keepOutPin_, keepOutPart_, keepOutOutline_}) {
    KeepOut k{std::nullopt, true, field->property("defaultMil").toDouble()};
    if (const auto milPerFile = MilPerFileUnit(boardUnit_)) k.distance = k.defaultMil / *milPerFile;
    field->setPlaceholderText(QString::fromStdString(KeepOutText(k)));
  }
}

void ReportTab::SetBoardUnit(BoardUnit unit) {
  boardUnit_ = unit;
  ShowKeepOutDefaults();
}

ProbeSettings ReportTab::ProbeSettingsShown() const {
  ProbeSettings s;
  s.unit = boardUnit_;
  s.partMargin = partMargin_;
  const auto given = [](const QLineEdit* field) -> std::optional<double> {
    const std::optional<double> d = ParseNumber(field->text().toStdString());
    if (d && *d >= 0 && std::isfinite(*d)) return d;
    return std::nullopt;
  };
  s.keepOutPin = given(keepOutPin_);
  s.keepOutPart = given(keepOutPart_);
  s.keepOutOutline = given(keepOutOutline_);
  return s;
}

ReportTab::~ReportTab() {
  StopSearch();
}

void ReportTab::StopSearch() {
  if (stop_) stop_->store(true);
  stop_.reset();
  ++generation_;  // what a search still running finds is of no use
}

void ReportTab::Clear() {
  StopSearch();
  board_ = nullptr;
  probesMade_ = false;
  tables_.clear();
  summary_->clear();
  choice_->clear();
  table_->clear();
  table_->setRowCount(0);
  note_->hide();
}

// The report at once without its nail pairs; they are looked for on a thread of their own,
// on a copy of the nails' places, so that no spacing, however wide, holds up the window.
void ReportTab::ShowReport(const Board& board, const BoardIndex& index, double canvasPerFileUnit) {
  StopSearch();
  // The probe checks of this board are made again only when their settings change.
  const ProbeSettings settings = ProbeSettingsShown();
  ProbeReport probes = board_ == &board && probesMade_ && report_.probes.settings == settings
                           ? std::move(report_.probes)
                           : MakeProbeReport(board, index, canvasPerFileUnit, settings);
  board_ = &board;
  probesMade_ = true;
  report_ = MakeReportWithoutPairs(board, index, Spacing(), std::move(probes));
  ShowTables(true);
  stop_ = std::make_shared<std::atomic<bool>>(false);
  SpacingQuery query = ReportSpacingQuery(canvasPerFileUnit, Spacing());
  query.stop = stop_.get();
  // The search runs on a thread of the pool and holds its stop flag, which it reads until it
  // ends, whatever this tab does; its result comes back through the promise's future.
  auto promise = std::make_shared<QPromise<FoundPairs>>();
  pairSearch_->setFuture(promise->future());
  promise->start();
  QThreadPool::globalInstance()->start(
      [promise, places = NailPlacesOf(board), query, stop = stop_, generation = generation_] {
        promise->addResult(FoundPairs{generation, CloseNailPairs(places, query)});
        promise->finish();
      });
}

void ReportTab::PairsFound() {
  FoundPairs found = pairSearch_->result();
  if (found.generation != generation_ || board_ == nullptr) return;
  stop_.reset();
  SetNailPairs(report_, std::move(found.pairs));
  ShowTables(false);
}

bool ReportTab::Searching() const {
  return stop_ != nullptr;
}

// The summary and the lists of report_; the list shown is shown again only when it is
// the one that changed, so that one being read keeps its place.
void ReportTab::ShowTables(bool all) {
  QStringList lines;
  for (const std::string& line : SummaryLines(report_)) lines << QString::fromStdString(line);
  summary_->setText(lines.join(QLatin1Char('\n')));
  tables_ = ReportTables(report_, *board_);
  const int shown = std::max(0, choice_->currentIndex());
  const QSignalBlocker block(choice_);
  if (all) choice_->clear();
  for (size_t k = 0; k < tables_.size(); ++k) {
    const TextTable& t = tables_[k];
    const bool pending = report_.pairsPending && t.name == "nail-pairs";
    const QString text = QString::fromStdString(
        t.title + " (" + (pending ? std::string("counting...") : std::to_string(t.rows.size())) +
        ")");
    if (all)
      choice_->addItem(text);
    else
      choice_->setItemText(static_cast<int>(k), text);
  }
  choice_->setCurrentIndex(std::min(shown, choice_->count() - 1));
  const auto current = static_cast<size_t>(choice_->currentIndex());
  if (all || (current < tables_.size() && tables_[current].name == "nail-pairs"))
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

void ReportTab::Print(bool heldTop) {
  if (!Shown() || board_ == nullptr) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  if (!choosePrinter(printer)) return;
  const ReportPaper paper{boardFile_, FileDateText(boardFile_), NowText(), &report_, board_,
                          heldTop};
  if (!PaintReport(printer, paper))
    QMessageBox::warning(this, QStringLiteral("Orvane"), QStringLiteral("Can't print the report"));
}

std::string ReportTab::Csv() const {
  const auto which = static_cast<size_t>(choice_->currentIndex());
  if (which >= tables_.size()) return {};
  return TableCsv(tables_[which]);
}

}  // namespace orvane
