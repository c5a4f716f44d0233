// The main window's View menu (measure, units), File > Recent, and what it remembers of
// each board: its unit and the view it was left in.

#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

#include "commands/MeasureMode.h"
#include "probe/Measure.h"
#include "qt/BoardMemory.h"
#include "qt/FileExists.h"
#include "qt/MainWindow.h"
#include "qt/QtShell.h"
#include "qt/lists/ListsWindow.h"
#include "render/Renderer.h"
#include "view/ViewPlace.h"

namespace orvane {

namespace {

struct UnitEntry {
  LengthUnit unit;
  const char* name;
  const char* caption;
};

constexpr UnitEntry kUnitEntries[] = {
    {LengthUnit::File, "mnuViewUnitFile", "&File units"},
    {LengthUnit::Inch, "mnuViewUnitInch", "&Inch"},
    {LengthUnit::Mil, "mnuViewUnitMil", "&Mil"},
    {LengthUnit::Mm, "mnuViewUnitMm", "Milli&metre"},
};

QAction* NamedAction(QObject* parent, const char* name, const QString& caption) {
  auto* action = new QAction(caption, parent);
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

}  // namespace

// View > Other side faint (F) and Both sides (S), checked as the view stands whenever the
// menu opens: the keys switch them too.
void MainWindow::AddSideViewEntries(QMenu& view) {
  const auto entry = [&](const char* name, const char* caption, Command command, SideView side) {
    QAction* action = NamedAction(&view, name, QString::fromUtf8(caption));
    action->setCheckable(true);
    action->setEnabled(false);
    connect(action, &QAction::triggered, this, [this, command] { RunBoardCommand(command); });
    connect(&view, &QMenu::aboutToShow, action,
            [this, action, side] { action->setChecked(viewer_->sides.view == side); });
    view.addAction(action);
  };
  entry("mnuViewSeeThrough", "Other side &faint\tF", Command::SeeThrough, SideView::SeeThrough);
  entry("mnuViewBothSides", "&Both sides\tS", Command::BothSides, SideView::BothSides);
}

void MainWindow::BuildViewMenu(QMenuBar* bar) {
  QMenu* view = bar->addMenu(QStringLiteral("&View"));
  view->setObjectName(QStringLiteral("mnuView"));
  view->menuAction()->setObjectName(QStringLiteral("mnuView"));
  // M is the window's key map's; the caption only names it.
  QAction* measure = NamedAction(view, "mnuViewMeasure", QStringLiteral("&Measure\tM"));
  measure->setEnabled(false);
  connect(measure, &QAction::triggered, this, [this] { RunBoardCommand(Command::Measure); });
  view->addAction(measure);
  AddSideViewEntries(*view);
  QMenu* units = view->addMenu(QStringLiteral("&Units"));
  units->setObjectName(QStringLiteral("mnuViewUnits"));
  units->menuAction()->setObjectName(QStringLiteral("mnuViewUnits"));
  auto* group = new QActionGroup(units);
  for (const UnitEntry& entry : kUnitEntries) {
    QAction* action = NamedAction(units, entry.name, QString::fromLatin1(entry.caption));
    action->setCheckable(true);
    action->setChecked(entry.unit == LengthUnit::File);
    action->setEnabled(false);
    group->addAction(action);
    units->addAction(action);
    const LengthUnit unit = entry.unit;
    connect(action, &QAction::triggered, this, [this, unit] { ChooseUnit(unit); });
  }
}

void MainWindow::BuildRecentMenu(QMenu* file, QAction* before) {
  QMenu* recent = new QMenu(QStringLiteral("Recen&t"), file);
  recent->setObjectName(QStringLiteral("mnuFileRecent"));
  recent->menuAction()->setObjectName(QStringLiteral("mnuFileRecent"));
  file->insertMenu(before, recent);
  // Filled afresh each time it opens: a file may have gone or come back meanwhile.
  connect(recent, &QMenu::aboutToShow, this, [this, recent] { FillRecentMenu(*recent); });
  FillRecentMenu(*recent);
}

void MainWindow::FillRecentMenu(QMenu& recent) {
  recent.clear();
  const std::vector<std::string> files = RecentFiles();
  int number = 0;
  for (const std::string& path : files) {
    const QString name = QFile::decodeName(path.c_str());
    const bool exists = FileExists(path);
    ++number;
    const QString caption = QStringLiteral("&%1 %2%3")
                                .arg(number)
                                .arg(name, exists ? QString() : QStringLiteral("  (missing)"));
    QAction* action = recent.addAction(caption);
    action->setObjectName(QStringLiteral("mnuFileRecent%1").arg(number));
    action->setToolTip(name);
    action->setEnabled(exists);
    connect(action, &QAction::triggered, this, [this, path] { OpenFile(path); });
  }
  if (files.empty()) recent.addAction(QStringLiteral("(none)"))->setEnabled(false);
}

void MainWindow::ChooseUnit(LengthUnit unit) {
  CoreGate::Scope scope(gate_);
  Viewer& v = *viewer_;
  v.Unit = unit;
  if (!boardPath_.empty()) RememberUnit(boardPath_, unit);
  ShowUnitChecked();
  lists_->UnitChanged();
  // A ruler standing says its measure in the unit now chosen.
  if (v.Measuring.from && v.Measuring.to)
    shell_->SetStatusText(MeasureText(Measure(*v.Measuring.from, *v.Measuring.to), unit));
  shell_->SetPositionText(MeasurePrompt(v));
}

void MainWindow::ShowUnitChecked() {
  for (const UnitEntry& entry : kUnitEntries)
    if (auto* action = findChild<QAction*>(QLatin1String(entry.name)))
      action->setChecked(entry.unit == viewer_->Unit);
}

void MainWindow::RememberBoardView() {
  if (boardPath_.empty() || !shell_->CommandsEnabled()) return;
  RememberPlace(boardPath_, PlaceOf(*viewer_));
}

// A board shown again gets the unit it was given and the view it was left in; one never
// shown before keeps the fit of its load.
void MainWindow::RestoreBoardMemory(const std::string& path) {
  Viewer& v = *viewer_;
  v.Unit = RememberedUnit(path);
  ShowUnitChecked();
  lists_->UnitChanged();
  shell_->SetPositionText("");  // the load ended a measure of the board before
  if (const std::optional<ViewPlace> place = RememberedPlace(path)) {
    CoreGate::Scope scope(gate_);
    GoToPlace(v, *place);
  }
  AddRecentFile(path);
}

}  // namespace orvane
