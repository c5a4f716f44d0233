// The main window's View menu (measure, units), File > Recent, and what it remembers of
// each board: its unit and the view it was left in.

#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

#include "commands/MeasureMode.h"
#include "qt/BoardMemory.h"
#include "qt/FileExists.h"
#include "qt/FileNameText.h"
#include "qt/MainWindow.h"
#include "qt/QtShell.h"
#include "qt/lists/ListsWindow.h"
#include "render/Renderer.h"
#include "view/ViewPlace.h"

namespace orvane {

namespace {

struct UnitEntry {
  LengthUnit unit;
  const char* command;  // its record in the command table
};

constexpr UnitEntry kUnitEntries[] = {
    {LengthUnit::File, "unit-file"},
    {LengthUnit::Inch, "unit-inch"},
    {LengthUnit::Mil, "unit-mil"},
    {LengthUnit::Mm, "unit-mm"},
};

QAction* UnitAction(QObject& form, const UnitEntry& entry) {
  const std::string_view name = CommandNamed(entry.command)->entry;
  return form.findChild<QAction*>(
      QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

}  // namespace

// The table's View entries (Measure; M is the window's key map's, the caption only names
// it), then the Units submenu, its entries one checked choice.
// View > Other side faint (F) and Both sides (S), checked as the view stands whenever the
// menu opens: the keys switch them too.
void MainWindow::CheckSideViewEntries(QMenu& view) {
  const auto entry = [&](const char* name, SideView side) {
    QAction* action = view.findChild<QAction*>(QLatin1String(name));
    if (action == nullptr) return;
    action->setCheckable(true);
    connect(&view, &QMenu::aboutToShow, action,
            [this, action, side] { action->setChecked(viewer_->sides.view == side); });
  };
  entry("mnuViewSeeThrough", SideView::SeeThrough);
  entry("mnuViewBothSides", SideView::BothSides);
}

void MainWindow::BuildViewMenu(QMenuBar* bar) {
  QMenu* view = bar->addMenu(QStringLiteral("&View"));
  view->setObjectName(QStringLiteral("mnuView"));
  view->menuAction()->setObjectName(QStringLiteral("mnuView"));
  AddCommandEntries(*view, MenuPlace::View);
  CheckSideViewEntries(*view);
  QMenu* units = view->addMenu(QStringLiteral("&Units"));
  units->setObjectName(QStringLiteral("mnuViewUnits"));
  units->menuAction()->setObjectName(QStringLiteral("mnuViewUnits"));
  AddCommandEntries(*units, MenuPlace::ViewUnits);
  auto* group = new QActionGroup(units);
  for (const UnitEntry& entry : kUnitEntries) {
    QAction* action = UnitAction(*this, entry);
    action->setCheckable(true);
    action->setChecked(entry.unit == LengthUnit::File);
    group->addAction(action);
  }
}

void MainWindow::SupplyUnitActions() {
  for (const UnitEntry& entry : kUnitEntries)
    actions_.Supply(entry.command, [this, unit = entry.unit] { ChooseUnit(unit); });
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
    const QString name = FileNameOf(path);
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
  orvane::ChooseUnit(*viewer_, unit);
  if (!boardPath_.empty()) RememberUnit(boardPath_, unit);
  ShowUnitChecked();
  lists_->UnitChanged();
}

void MainWindow::ShowUnitChecked() {
  for (const UnitEntry& entry : kUnitEntries)
    if (QAction* action = UnitAction(*this, entry))
      action->setChecked(entry.unit == viewer_->view.Unit);
}

void MainWindow::RememberBoardView() {
  if (boardPath_.empty() || !viewer_->controls.commandsEnabled) return;
  RememberPlace(boardPath_, PlaceOf(*viewer_));
}

// A board shown again gets the unit it was given and the view it was left in; one never
// shown before keeps the fit of its load.
void MainWindow::RestoreBoardMemory(const std::string& path) {
  Viewer& v = *viewer_;
  v.view.Unit = RememberedUnit(path);
  ShowUnitChecked();
  lists_->UnitChanged();
  ShowPosition(*viewer_, "");  // the load ended a measure of the board before
  if (const std::optional<ViewPlace> place = RememberedPlace(path)) {
    CoreGate::Scope scope(gate_);
    GoToPlace(v, *place);
  }
  AddRecentFile(path);
}

}  // namespace orvane
