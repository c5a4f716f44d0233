#include "qt/lists/WorkListTab.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "qt/lists/RowTable.h"
#include "qt/lists/TermsEdit.h"
#include "qt/lists/WorkListModel.h"
#include "render/Palette.h"
#include "report/CsvLine.h"
#include "report/TermsFile.h"

namespace orvane {

namespace {

QColor ColourOf(int16_t paletteIndex) {
  const Rgb c = PaletteColour(paletteIndex);
  return QColor(c.r, c.g, c.b);
}

}  // namespace

WorkListTab::WorkListTab(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("tabWork"));
  text_ = Named(new TermsEdit(this), "txtTerms");
  text_->setPlaceholderText(
      QStringLiteral("Nails, PART.PIN, parts or nets from the tester's log, one a line or "
                     "separated by blanks, commas or semicolons"));
  open_ = Named(new QPushButton(QStringLiteral("&Open..."), this), "cmdOpenTerms");
  markAll_ = Named(new QPushButton(QStringLiteral("&Mark all"), this), "cmdMarkAll");
  export_ = Named(new QPushButton(QStringLiteral("&Export..."), this), "cmdExportWork");
  count_ = Named(new QLabel(this), "lblWorkCount");
  busy_ = Named(new QProgressBar(this), "barWorkBusy");
  busy_->setRange(0, 0);  // runs without a measure
  busy_->setMaximumWidth(120);
  busy_->hide();
  model_ = new WorkListModel(this);
  model_->countItems = [this](const WorkTerm& w) { return ItemsOf(w).Count(); };
  table_ = Named(new QTableView(this), "lstWork");
  table_->setModel(model_);
  MakeRowTable(*table_);
  // What a term is taken as is chosen in place; a double click locates the term.
  table_->setItemDelegateForColumn(WorkListModel::kTakenAs, new TakenAsDelegate(table_));
  table_->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(open_);
  buttons->addWidget(markAll_);
  buttons->addWidget(count_, 1);
  buttons->addWidget(busy_);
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
  showError = [this](const std::string& message) {
    QMessageBox::warning(this, QStringLiteral("Orvane"), QString::fromStdString(message));
  };
  // While a long text goes in, its terms are resolved once it is whole.
  connect(text_, &QPlainTextEdit::textChanged, this, [this] {
    if (text_->Filling())
      busy_->show();
    else
      Resolve(false);
  });
  text_->onFilled = [this] { Resolve(false); };
  connect(open_, &QPushButton::clicked, this, [this] { ReadTermsFile(); });
  CallOnClick(*markAll_, onMarkAll);
  CallOnClick(*export_, onExport);
  connect(table_, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
    const auto row = static_cast<size_t>(index.row());
    if (onLocate && index.isValid() && row < Terms().size()) onLocate(Terms()[row]);
  });
  ShowCount();
}

WorkListTab::~WorkListTab() {
  StopJob();
}

bool WorkListTab::Working() const {
  return Busy() || text_->Filling();
}

QPlainTextEdit& WorkListTab::Text() {
  return *text_;
}

const std::vector<WorkTerm>& WorkListTab::Terms() const {
  return model_->Terms();
}

void WorkListTab::SetBoard(const Board* board, const BoardIndex* index) {
  StopJob();
  resolver_.reset();
  if (board && index) resolver_ = std::make_shared<const TermResolver>(*board, *index);
  Resolve(true);
}

void WorkListTab::SetTermColours(const std::array<int16_t, 4>& colours) {
  std::array<QColor, 4> shown;
  for (size_t k = 0; k < shown.size(); ++k) shown[k] = ColourOf(colours[k]);
  model_->SetKindColours(shown);
}

TermItems WorkListTab::ItemsOf(const WorkTerm& term) const {
  return resolver_ ? resolver_->ItemsOf(term.term, term.kind) : TermItems{};
}

// afresh: every term again (a new board), else only those the text changed.
void WorkListTab::Resolve(bool afresh) {
  if (Busy()) {
    pending_ = true;
    pendingAfresh_ = pendingAfresh_ || afresh;
    return;
  }
  // A long text is taken out of the box here and made UTF-8 on the job's thread.
  QString typed = text_->toPlainText();
  if (static_cast<size_t>(typed.size()) >= kBackgroundFrom) {
    StartJob(std::move(typed), afresh);
    return;
  }
  const std::string text = typed.toStdString();
  const std::span<const WorkTerm> before =
      afresh ? std::span<const WorkTerm>() : std::span<const WorkTerm>(Terms());
  FinishJob(ChangeOfTerms(before, text, resolver_.get()), afresh);
}

void WorkListTab::StartJob(QString text, bool afresh) {
  cancel_ = false;
  const uint64_t number = ++jobNumber_;
  busy_->show();
  count_->setText(QStringLiteral("Resolving %1 KB of terms...").arg(text.size() / 1024));
  // The job reads only the terms' texts, which nothing changes while it runs: changes of
  // the list wait for its end.
  const std::span<const WorkTerm> before =
      afresh ? std::span<const WorkTerm>() : std::span<const WorkTerm>(Terms());
  job_ = std::thread([this, text = std::move(text), before, afresh, number, resolver = resolver_] {
    const std::string utf8 = text.toStdString();
    auto change =
        std::make_shared<TermsChange>(ChangeOfTerms(before, utf8, resolver.get(), &cancel_));
    QMetaObject::invokeMethod(
        this,
        [this, change, afresh, number] {
          if (number != jobNumber_ || !job_.joinable()) return;  // stopped meanwhile
          job_.join();
          busy_->hide();
          if (!change->cancelled) FinishJob(std::move(*change), afresh);
          if (pending_) {
            const bool again = pendingAfresh_;
            pending_ = pendingAfresh_ = false;
            Resolve(again);
          }
        },
        Qt::QueuedConnection);
  });
}

void WorkListTab::FinishJob(TermsChange change, bool afresh) {
  // A fresh resolution replaces every row there was.
  if (afresh) change.removed = Terms().size();
  for (size_t i = change.kept; i < change.kept + change.removed; ++i)
    found_ -= Terms()[i].kind != TermKind::NotFound;
  found_ += change.found;
  model_->Apply(std::move(change));
  ShowCount();
}

// Cancels a running job and waits for it; what it found is dropped.
void WorkListTab::StopJob() {
  if (!job_.joinable()) return;
  cancel_ = true;
  job_.join();
  ++jobNumber_;
  busy_->hide();
  pending_ = pendingAfresh_ = false;
}

void WorkListTab::ShowCount() {
  busy_->setVisible(Working());
  if (Busy()) return;
  count_->setText(QString::fromStdString(std::to_string(found_) + " of " +
                                         std::to_string(Terms().size()) + " found"));
}

// A file that cannot be read is said so and leaves the typed text as it is.
void WorkListTab::ReadTermsFile() {
  const std::string path = chooseTermsFile ? chooseTermsFile() : std::string();
  if (path.empty()) return;
  const Result<std::string> read = orvane::ReadTermsFile(path);
  if (!read) {
    if (showError) showError(read.error().message);
    return;
  }
  // As a paste, so that Undo brings back what was typed before.
  text_->selectAll();
  text_->InsertText(QString::fromUtf8(read->data(), static_cast<qsizetype>(read->size())));
}

std::string WorkListTab::Csv() const {
  std::string csv = CsvLine({"Term", "Taken as", "Items"});
  for (const WorkTerm& w : Terms())
    csv += CsvLine({w.term, TermKindText(w.kind), std::to_string(w.items)});
  return csv;
}

}  // namespace orvane
