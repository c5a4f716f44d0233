#include "qt/lists/ListsWindow.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <fstream>

#include "find/FindCommands.h"
#include "platform/Paths.h"
#include "probe/Highlights.h"

namespace orvane {

namespace {

constexpr ListKind kKinds[] = {ListKind::Parts, ListKind::Nets, ListKind::Nails};
const char* const kTabNames[] = {"Parts", "Nets", "Nails"};
const char* const kTabCaptions[] = {"&Parts", "&Nets", "N&ails"};  // Alt+P, Alt+N, Alt+A

// The last entry of a highlight list: the item a probe marked.
std::optional<uint32_t> LastEntry(const std::string& list) {
  const std::vector<int64_t> entries = ReadHighlightList(list);
  if (entries.empty() || entries.back() < 0) return std::nullopt;
  return static_cast<uint32_t>(entries.back());
}

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(platform::PathOf(path), std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

// The highlight lists of the shown side as they stood at a press, to tell a click that
// identified something from one that changed nothing.
struct ListsWindow::Marks {
  bool top;
  std::string pins, nails, parts;

  static Marks Of(const Viewer& v) {
    return v.ShowTop ? Marks{true, v.TopPinHighlights, v.TopNailHighlights, v.TopPartHighlights}
                     : Marks{false, v.BottomPinHighlights, v.BottomNailHighlights,
                             v.BottomPartHighlights};
  }
  bool operator==(const Marks&) const = default;
};

ListsWindow::ListsWindow(QWidget* owner, Viewer& viewer, RunCore runCore, QWidget* canvas)
    : QWidget(owner, Qt::Window), v_(viewer), runCore_(std::move(runCore)) {
  setObjectName(QStringLiteral("frmLists"));
  setWindowTitle(QStringLiteral("Lists"));
  resize(640, 640);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("tabLists"));
  AddListTabs();
  AddReportAndWorkList();
  connect(tabs_, &QTabWidget::currentChanged, this, [this] { ShowCurrentTab(); });
  members_ = new NetMembers(this);
  members_->onActivated = [this](bool pin, ItemRef item) { LocateMember(pin, item); };
  members_->onExport = [this] {
    Export(QStringLiteral("net.csv"), [this]() -> CsvText {
      if (!members_->Net()) return std::nullopt;
      return members_->Csv();
    });
  };
  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->addWidget(tabs_);
  splitter->addWidget(members_);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(splitter);
  chooseExportFile = [this](const QString& suggested) {
    return QFileDialog::getSaveFileName(this, QStringLiteral("Export"), suggested,
                                        QStringLiteral("CSV files (*.csv);;All files (*)"))
        .toStdString();
  };
  if (canvas) canvas->installEventFilter(this);
}

void ListsWindow::AddListTabs() {
  for (const ListKind kind : kKinds) {
    const auto k = static_cast<size_t>(kind);
    auto* tab = new ListTab(QString::fromLatin1(kTabNames[k]), tabs_);
    tabs_->addTab(tab, QString::fromLatin1(kTabCaptions[k]));
    tab->onActivated = [this, kind](uint32_t row) { Locate(kind, row); };
    tab->onCurrent = [this, kind](uint32_t row) { ShowNetOfRow(kind, row); };
    tab->onExport = [this, tab, k] {
      Export(QString::fromLatin1(kTabNames[k]).toLower() + QStringLiteral(".csv"),
             [tab]() -> CsvText {
               if (!tab->List()) return std::nullopt;
               return ListCsv(*tab->List(), tab->Model().Rows());
             });
    };
    tabsByKind_[k] = tab;
  }
}

void ListsWindow::AddReportAndWorkList() {
  report_ = new ReportTab(tabs_);
  tabs_->addTab(report_, QStringLiteral("&Report"));
  report_->onLocate = [this](const RowTarget& target) { LocateTarget(target); };
  report_->onSpacingChanged = [this] { RefreshReport(); };
  report_->onExport = [this] {
    Export(QStringLiteral("report.csv"), [this]() -> CsvText {
      if (!report_->Shown()) return std::nullopt;
      return report_->Csv();
    });
  };
  workList_ = new WorkListTab(tabs_);
  tabs_->addTab(workList_, QStringLiteral("&Work list"));
  workList_->onMarkAll = [this] { MarkWork(workList_->Terms()); };
  workList_->onLocate = [this](const WorkTerm& term) { MarkWork({term}); };
  workList_->onExport = [this] {
    Export(QStringLiteral("work-list.csv"), [this]() -> CsvText { return workList_->Csv(); });
  };
}

// The window is closed while its base is destroyed, after these members are gone: its
// tables would then ask for the headers of lists already freed, so they let go first.
ListsWindow::~ListsWindow() {
  Detach();
}

// The lists view the board's names, so nothing may keep the old board's views.
void ListsWindow::BoardLoaded() {
  units_.emplace(v_.board, v_.BoardScale);
  Detach();
  if (isVisible()) Rebuild();
}

void ListsWindow::Detach() {
  stale_ = true;
  for (ListTab* tab : tabsByKind_) tab->SetList(nullptr);
  members_->Clear();
  report_->Clear();
  workList_->SetBoard(nullptr, nullptr);
  workListOnBoard_ = false;
  for (auto& list : lists_) list.reset();
  index_.reset();
}

void ListsWindow::Open() {
  if (stale_) Rebuild();
  show();
  raise();
  activateWindow();
}

void ListsWindow::showEvent(QShowEvent* event) {
  if (stale_) Rebuild();
  QWidget::showEvent(event);
}

// Esc closes the window, from whichever of its controls it comes.
void ListsWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void ListsWindow::Rebuild() {
  Detach();
  stale_ = false;
  index_ = std::make_unique<BoardIndex>(v_.board);
  for (const ListKind kind : kKinds) {
    const auto k = static_cast<size_t>(kind);
    lists_[k] = std::make_unique<BoardList>(kind, v_.board, *index_);
    tabsByKind_[k]->SetList(lists_[k].get());
  }
  ShowCurrentTab();
}

// The report and the work list are made when their tab is first shown after a load.
void ListsWindow::ShowCurrentTab() {
  if (!index_) return;
  if (tabs_->currentWidget() == report_ && !report_->Shown()) RefreshReport();
  if (tabs_->currentWidget() == workList_ && !workListOnBoard_) {
    workList_->SetBoard(&v_.board, index_.get());
    workListOnBoard_ = true;
  }
}

// Marks the items of the terms found, each term in a colour of its own, and says how many
// of the terms were marked.
void ListsWindow::MarkWork(const std::vector<WorkTerm>& terms) {
  const auto found = [](const std::vector<ItemRef>& refs) {
    std::vector<FoundItem> items;
    for (const ItemRef ref : refs) items.push_back({ref.top, ref.index});
    return items;
  };
  std::vector<TermMarks> marks;
  for (const WorkTerm& term : terms) {
    if (term.kind == TermKind::NotFound) continue;
    const TermItems items = workList_->ItemsOf(term);
    marks.push_back({found(items.pins), found(items.nails), found(items.boxes)});
  }
  const std::string status = "Work list: " + std::to_string(marks.size()) + " of " +
                             std::to_string(terms.size()) + " terms marked";
  runCore_([&] {
    MarkTerms(v_, marks);
    v_.shell.SetStatusText(status);
  });
}

void ListsWindow::RefreshReport() {
  if (!index_) return;
  report_->ShowReport(v_.board, *index_,
                      units_ ? units_->CanvasPerFileUnit(v_.board) : v_.BoardScale);
}

void ListsWindow::LocateTarget(const RowTarget& target) {
  runCore_([&] {
    switch (target.kind) {
      case RowTarget::Kind::Net: FindNetNamed(v_, target.name); break;
      case RowTarget::Kind::Part: FindComponentNamed(v_, target.name); break;
      case RowTarget::Kind::Nails: FindNailsAt(v_, target.top, target.nails); break;
      case RowTarget::Kind::None: break;
    }
  });
}

// Each kind of row is located by the find that names it, with the row's own name.
void ListsWindow::Locate(ListKind kind, uint32_t row) {
  const BoardList& list = *lists_[static_cast<size_t>(kind)];
  const std::string name(list.Name(row));
  runCore_([&] {
    switch (kind) {
      case ListKind::Parts: FindComponentNamed(v_, name); break;
      case ListKind::Nets: FindNetNamed(v_, name); break;
      case ListKind::Nails: FindNailsNamed(v_, {name, "$", "$"}); break;
    }
  });
}

void ListsWindow::LocateMember(bool pin, ItemRef item) {
  if (pin) {
    const PinRecord& p = (item.top ? v_.board.TopPins : v_.board.BottomPins)[item.index];
    const std::string key = p.Part + "." + std::to_string(p.Pin);
    runCore_([&] { FindPinsNamed(v_, key); });
  } else {
    const NailRecord& n = (item.top ? v_.board.TopNails : v_.board.BottomNails)[item.index];
    const std::string name = n.Nail;
    runCore_([&] { FindNailsNamed(v_, {name, "$", "$"}); });
  }
}

void ListsWindow::ShowNetOfRow(ListKind kind, uint32_t row) {
  const uint32_t net = lists_[static_cast<size_t>(kind)]->Net(row);
  if (net != BoardIndex::kNone) ShowNet(net);
}

void ListsWindow::ShowNet(uint32_t net) {
  members_->ShowNet(v_.board, *index_, net);
}

// The window's controls stay enabled, as the main window's load enables them all: with
// nothing to export (no net chosen, no report made) nothing is asked.
void ListsWindow::Export(const QString& suggestedName, const std::function<CsvText()>& csv) {
  const CsvText text = csv();
  if (!text) return;
  const std::string path = chooseExportFile(suggestedName);
  if (path.empty() || WriteText(path, *text)) return;
  QMessageBox::warning(this, QStringLiteral("Orvane"),
                       QStringLiteral("Cannot write the file ") + QString::fromStdString(path));
}

// A left press remembers the marks and the place; once its release has been probed, a
// click that stayed in place, or a change of the marks, means the board identified what
// is marked now.
bool ListsWindow::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (isVisible() && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (type == QEvent::MouseButtonPress) {
      marksAtPress_ = std::make_unique<Marks>(Marks::Of(v_));
      pressAt_ = at;
    } else {
      const bool click = (at - pressAt_).manhattanLength() < QApplication::startDragDistance();
      QMetaObject::invokeMethod(
          this, [this, click] { FollowBoard(click); }, Qt::QueuedConnection);
    }
  }
  return QWidget::eventFilter(watched, event);
}

void ListsWindow::FollowBoard(bool click) {
  if (stale_ || !index_ || !marksAtPress_) return;
  const Marks now = Marks::Of(v_);
  const bool changed = !(now == *marksAtPress_);
  marksAtPress_.reset();
  if (!click && !changed) return;
  // The tab shown selects the row, if it is a list; the members follow whichever it is.
  auto* tab = dynamic_cast<ListTab*>(tabs_->currentWidget());
  const auto shows = [tab](ListKind kind) { return tab && tab->List()->Kind() == kind; };
  const auto select = [&](ListKind in, ItemRef item) {
    if (!shows(in)) return;
    if (const auto row = tab->List()->RowOfItem(item)) tab->SelectListRow(*row);
  };
  // The nail's readout wins over the pin's, as in the status bar.
  uint32_t net = BoardIndex::kNone;
  if (const auto nail = LastEntry(now.nails)) {
    net = index_->NetOfNail({now.top, *nail});
    select(ListKind::Nails, {now.top, *nail});
  } else if (const auto pin = LastEntry(now.pins)) {
    net = index_->NetOfPin({now.top, *pin});
    if (shows(ListKind::Parts)) SelectPartOfPin({now.top, *pin});
  } else if (const auto box = LastEntry(now.parts)) {
    select(ListKind::Parts, {now.top, *box});
  }
  if (net == BoardIndex::kNone) return;
  if (shows(ListKind::Nets)) tab->SelectListRow(net);
  ShowNet(net);
}

// The box of the pin's part on the side shown.
void ListsWindow::SelectPartOfPin(ItemRef pin) {
  const uint32_t part = index_->PartOfPin(pin);
  const auto& boxes = pin.top ? v_.board.TopParts : v_.board.BottomParts;
  ListTab& tab = Tab(ListKind::Parts);
  for (uint32_t i = 0; i < boxes.size(); ++i) {
    if (index_->PartOfBox({pin.top, i}) != part) continue;
    if (const auto row = tab.List()->RowOfItem({pin.top, i})) tab.SelectListRow(*row);
    return;
  }
}

}  // namespace orvane
