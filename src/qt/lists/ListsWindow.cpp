#include "qt/lists/ListsWindow.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "find/FindCommands.h"
#include "model/WholeFile.h"
#include "probe/Highlights.h"
#include "qt/DialogMemory.h"
#include "qt/PictureDialogs.h"
#include "qt/lists/ListsPlace.h"

namespace orvane {

namespace {

constexpr ListKind kKinds[] = {ListKind::Parts, ListKind::Nets, ListKind::Nails};
const char* const kTabNames[] = {"Parts", "Nets", "Nails"};
const char* const kTabCaptions[] = {"&Parts", "&Nets", "N&ails"};  // Alt+P, Alt+N, Alt+A
constexpr QSize kWantedSize(640, 640);

// The last entry of a highlight list: the item a probe marked.
std::optional<uint32_t> LastEntry(const std::string& list) {
  const std::vector<int64_t> entries = ReadHighlightList(list);
  if (entries.empty() || entries.back() < 0) return std::nullopt;
  return static_cast<uint32_t>(entries.back());
}

// What one file unit is, as View > Units says it, for the report: "file units" says nothing
// of a length, so the probe classes wait for a unit.
BoardUnit ReportUnit(LengthUnit unit) {
  switch (unit) {
    case LengthUnit::Inch: return BoardUnit::Inch;
    case LengthUnit::Mil: return BoardUnit::Mil;
    case LengthUnit::Mm: return BoardUnit::Mm;
    case LengthUnit::File: break;
  }
  return BoardUnit::Unknown;
}

}  // namespace

// The highlight lists of both sides as they stood at a press, to tell a click that
// identified something from one that changed nothing.
struct ListsWindow::Marks {
  struct Side {
    std::string pins, nails, parts;
    bool operator==(const Side&) const = default;
  };
  Side top, bottom;

  static Marks Of(const Viewer& v) {
    const orvane::Marks& m = v.marks;
    return {{m.TopPinHighlights, m.TopNailHighlights, m.TopPartHighlights},
            {m.BottomPinHighlights, m.BottomNailHighlights, m.BottomPartHighlights}};
  }
  const Side& OfSide(bool isTop) const { return isTop ? top : bottom; }
};

ListsWindow::ListsWindow(QWidget* owner, Viewer& viewer, RunCore runCore, QWidget* canvas)
    : QWidget(owner, Qt::Window), v_(viewer), runCore_(std::move(runCore)), canvas_(canvas) {
  setObjectName(QStringLiteral("frmLists"));
  setWindowTitle(QStringLiteral("Lists"));
  resize(kWantedSize);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("tabLists"));
  AddListTabs();
  AddReportAndWorkList();
  connect(tabs_, &QTabWidget::currentChanged, this, [this] { ShowCurrentTab(); });
  changes_ = new ChangesTab(this);  // a tab only while a comparison is shown
  changes_->hide();
  changes_->onLocate = [this](size_t row) {
    if (comparison_) runCore_([&] { ShowChange(v_, *comparison_, row); });
  };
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
  splitter->setChildrenCollapsible(false);  // the members keep their rows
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
  report_->onPrint = [this] { report_->Print(v_.view.ShowTop); };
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
  Detach();
  if (isVisible()) Rebuild();
}

void ListsWindow::UnitChanged() {
  for (ListTab* tab : tabsByKind_) {
    QAbstractItemModel* model = tab->Table().model();
    if (model != nullptr && model->columnCount() > 0)
      emit model->headerDataChanged(Qt::Horizontal, 0, model->columnCount() - 1);
  }
  if (const std::optional<uint32_t> net = members_->Net(); net && index_) ShowNet(*net);
  // The report's probe classes and keep-outs are in the unit chosen.
  if (index_ && report_->isVisible()) RefreshReport();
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

// The first time, the window opens beside the main one; later where it was left. It is
// placed before it is shown, so that it does not jump there.
void ListsWindow::Open() {
  if (stale_) Rebuild();
  if (!placed_) PlaceBesideMainWindow();
  show();
  raise();
  activateWindow();
}

// The window system frames this window as it framed the main one: its edges are taken
// from the main window's.
void ListsWindow::PlaceBesideMainWindow() {
  placed_ = true;
  QWidget* main = canvas_ ? canvas_->window() : nullptr;
  if (main == nullptr || main->screen() == nullptr) return;
  const auto onScreen = [](const QWidget* widget) {
    return widget && widget->isVisible() ? QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size())
                                         : QRect();
  };
  const MainWindowPlaces places{main->frameGeometry(), onScreen(canvas_),
                                onScreen(main->findChild<QWidget*>(QStringLiteral("picNavigate")))};
  const QRect frame = ListsPlace(main->screen()->availableGeometry(), places, kWantedSize,
                                 minimumSizeHint().width());
  const QRect inside = main->geometry(), outside = main->frameGeometry();
  setGeometry(frame.adjusted(inside.left() - outside.left(), inside.top() - outside.top(),
                             inside.right() - outside.right(), inside.bottom() - outside.bottom()));
}

void ListsWindow::ShowComparison(const Comparison* comparison) {
  comparison_ = comparison;
  changes_->SetComparison(comparison);
  const int at = tabs_->indexOf(changes_);
  if (comparison == nullptr) {
    if (at >= 0) tabs_->removeTab(at);
    changes_->hide();
    return;
  }
  if (at < 0) tabs_->addTab(changes_, QStringLiteral("&Changes"));
  Open();
  tabs_->setCurrentWidget(changes_);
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
    lists_[k] = std::make_unique<BoardList>(kind, v_.board, *index_, v_.view.Frame);
    lists_[k]->NameUnit(v_.view.Unit);
    tabsByKind_[k]->SetList(lists_[k].get());
  }
  ShowCurrentTab();
}

// The report and the work list are made when their tab is first shown after a load.
void ListsWindow::ShowCurrentTab() {
  if (!index_) return;
  if (tabs_->currentWidget() == report_ && !report_->Shown()) RefreshReport();
  if (tabs_->currentWidget() == workList_ && !workListOnBoard_) {
    workList_->SetTermColours(v_.settings.TermColours);
    workList_->SetBoard(&v_.board, index_.get());
    workListOnBoard_ = true;
  }
}

// Marks the items of the terms found, each kind of term in a colour of its own, and says
// how many of the terms were marked.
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
    marks.push_back(
        {found(items.pins), found(items.nails), found(items.boxes), TermColourEntry(term.kind)});
  }
  const std::string status = "Work list: " + std::to_string(marks.size()) + " of " +
                             std::to_string(terms.size()) + " terms marked";
  runCore_([&] {
    MarkTerms(v_, marks);
    SetFindStatus(v_, {status});
  });
}

void ListsWindow::RefreshReport() {
  if (!index_) return;
  report_->SetBoardUnit(ReportUnit(v_.view.Unit));
  report_->SetPartMargin(PartBoxMargin(v_.settings));
  report_->ShowReport(v_.board, *index_, v_.view.Frame.CanvasPerFileUnit());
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
  if (!list.Counted(row)) return;  // what has no net is not one net to mark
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
  members_->ShowNet(v_.board, *index_, net, v_.view.Frame, v_.view.Unit);
}

// The window's controls stay enabled, as the main window's load enables them all: with
// nothing to export (no net chosen, no report made) nothing is asked.
void ListsWindow::Export(const QString& suggestedName, const std::function<CsvText()>& csv) {
  const CsvText text = csv();
  if (!text) return;
  // In the folder exports last chose for this board (else the board's own), named after the
  // board, its side, the date and the list: "board-top-2027-01-03-parts.csv".
  const QString name = SuggestedPictureName({boardPath_, v_.view.ShowTop, QDate::currentDate()}) +
                       QLatin1Char('-') + suggestedName;
  const QString folder = StartFolder(QStringLiteral("export"), boardPath_);
  const std::string path = chooseExportFile(QDir(folder).filePath(name));
  if (path.empty()) return;
  RememberFolder(QStringLiteral("export"), boardPath_, QString::fromStdString(path));
  if (const auto why = WriteWholeFile(path, *text))
    QMessageBox::warning(this, QStringLiteral("Orvane"),
                         QString::fromStdString("Cannot write the file " + path + ": " + *why));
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
  // The side the click was on: with both sides shown, a press in the right pane is the
  // other side's.
  const bool top =
      v_.view.ShowTop != (v_.sides.view == SideView::BothSides && v_.sides.pressInRight);
  const Marks::Side now = Marks::Of(v_).OfSide(top);
  const bool changed = !(now == marksAtPress_->OfSide(top));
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
    net = index_->NetOfNail({top, *nail});
    select(ListKind::Nails, {top, *nail});
  } else if (const auto pin = LastEntry(now.pins)) {
    net = index_->NetOfPin({top, *pin});
    if (shows(ListKind::Parts)) SelectPartOfPin({top, *pin});
  } else if (const auto box = LastEntry(now.parts)) {
    select(ListKind::Parts, {top, *box});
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
