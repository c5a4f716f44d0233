#pragma once
// frmLists, the lists window: the board's parts, nets and nails in three tabs, and below
// them everything on the chosen net. It stays open beside the main window. Activating a
// row locates it through the find that matches it, so that it is marked and shown as a
// found item is; a click on the board that identifies a pin, nail or part selects its row.

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "model/Viewer.h"
#include "qt/lists/ChangesTab.h"
#include "qt/lists/ListTab.h"
#include "qt/lists/NetMembers.h"
#include "qt/lists/ReportTab.h"
#include "qt/lists/WorkListTab.h"
#include "report/NailSpacing.h"

class QTabWidget;

namespace orvane {

class ListsWindow : public QWidget {
 public:
  // Runs a call into the core as the main window runs its own (one at a time, then a
  // repaint).
  using RunCore = std::function<void(const std::function<void()>&)>;

  // owner: the window it belongs to, nullptr for one of its own; canvas: the main
  // window's Picture1, whose clicks the window follows.
  ListsWindow(QWidget* owner, Viewer& viewer, RunCore runCore, QWidget* canvas);
  ~ListsWindow() override;

  // A load replaced the board: the lists are built again, at once when the window is
  // shown, else when it is next shown.
  void BoardLoaded();
  // The file of the board shown, whose name and folder the exports suggest.
  void SetBoardPath(const std::string& path) { boardPath_ = path; }
  // The unit of the board was chosen anew: the titles of the positions name it.
  void UnitChanged();

  // Shows the window (built for the board shown) and brings it to the front.
  void Open();

  QTabWidget& Tabs() { return *tabs_; }
  ListTab& Tab(ListKind kind) { return *tabsByKind_[static_cast<size_t>(kind)]; }
  NetMembers& Members() { return *members_; }
  ReportTab& Report() { return *report_; }
  WorkListTab& WorkList() { return *workList_; }
  ChangesTab& Changes() { return *changes_; }

  // Shows the Changes tab with the rows of comparison (which must outlive its showing) and
  // opens the window; nullptr takes the tab away.
  void ShowComparison(const Comparison* comparison);

  // Asks for the file to export to ("" when cancelled); a save dialog unless replaced.
  std::function<std::string(const QString& suggestedName)> chooseExportFile;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct Marks;

  void Rebuild();
  void Detach();
  void PlaceBesideMainWindow();
  void Locate(ListKind kind, uint32_t row);
  void LocateTarget(const RowTarget& target);
  void RefreshReport();
  void ShowCurrentTab();
  void MarkWork(const std::vector<WorkTerm>& terms);
  void LocateMember(bool pin, ItemRef item);
  void ShowNetOfRow(ListKind kind, uint32_t row);
  void ShowNet(uint32_t net);
  void FollowBoard(bool click);
  void SelectPartOfPin(ItemRef pin);
  void AddListTabs();
  void AddReportAndWorkList();
  // Asks where to and writes the CSV text csv gives, when it gives one: a tab's rows as
  // they are filtered and sorted, the net's members, the report's list, the work list.
  using CsvText = std::optional<std::string>;  // none when there is nothing to export
  void Export(const QString& suggestedName, const std::function<CsvText()>& csv);

  Viewer& v_;
  RunCore runCore_;
  QTabWidget* tabs_;
  std::array<ListTab*, 3> tabsByKind_{};
  NetMembers* members_;
  ReportTab* report_;
  WorkListTab* workList_;
  ChangesTab* changes_;
  const Comparison* comparison_ = nullptr;
  bool workListOnBoard_ = false;  // the work list resolves on the board shown
  std::string boardPath_;
  std::unique_ptr<BoardIndex> index_;
  std::array<std::unique_ptr<BoardList>, 3> lists_;
  std::unique_ptr<Marks> marksAtPress_;
  QPoint pressAt_;
  QWidget* canvas_;
  bool stale_ = true;
  bool placed_ = false;  // opened beside the main window once
};

}  // namespace orvane
