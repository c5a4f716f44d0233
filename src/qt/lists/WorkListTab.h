#pragma once
// The Work list tab of the lists window: terms pasted (or read from a plain text file)
// from a tester's log, each resolved on the board as a nail, a PART.PIN, a part or a net
// (the user may take it as another kind it also names), those that name nothing listed
// as not found; "Mark all" marks every item found, and the list exports as CSV.
//
// A keystroke resolves again only the terms it changed. A text beyond kBackgroundFrom
// bytes is resolved on a thread of its own while a busy bar runs, so that the window
// answers while a long log is taken in; what the user types meanwhile is resolved when
// that work ends.

#include <QString>
#include <QWidget>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "report/WorkList.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableView;

namespace orvane {

class TermsEdit;
class WorkListModel;

class WorkListTab : public QWidget {
 public:
  static constexpr size_t kBackgroundFrom = 256 * 1024;

  explicit WorkListTab(QWidget* parent);
  ~WorkListTab() override;

  // Resolves the terms on this board (nullptr: none) from now on.
  void SetBoard(const Board* board, const BoardIndex* index);

  // The viewer's TermColours: each kind is shown in the colour its items are marked in.
  void SetTermColours(const std::array<int16_t, 4>& colours);

  // The terms as resolved, each taken as the kind shown; and what a term names as it.
  const std::vector<WorkTerm>& Terms() const;
  TermItems ItemsOf(const WorkTerm& term) const;

  // Whether terms are being resolved on the background thread.
  bool Busy() const { return job_.joinable(); }
  // Whether the list is not yet what the text says: a long text still going in, or its
  // terms being resolved.
  bool Working() const;

  // The list as CSV: Term, Taken as, Items.
  std::string Csv() const;

  QPlainTextEdit& Text();
  QTableView& Table() { return *table_; }

  std::function<void()> onMarkAll;
  std::function<void()> onExport;
  // A term activated (double click, Enter).
  std::function<void(const WorkTerm&)> onLocate;
  // Asks for a plain text file of terms to read ("" when cancelled); a file dialog unless
  // replaced.
  std::function<std::string()> chooseTermsFile;
  // Says why a file cannot be read; a message box unless replaced.
  std::function<void(const std::string&)> showError;

 private:
  void Resolve(bool afresh);
  void StartJob(QString text, bool afresh);
  void FinishJob(TermsChange change, bool afresh);
  void StopJob();
  void ShowCount();
  void ReadTermsFile();

  TermsEdit* text_;
  QPushButton* open_;
  QPushButton* markAll_;
  QPushButton* export_;
  QLabel* count_;
  QProgressBar* busy_;
  QTableView* table_;
  WorkListModel* model_;
  std::shared_ptr<const TermResolver> resolver_;
  std::thread job_;
  std::atomic<bool> cancel_{false};
  size_t found_ = 0;        // terms that name something
  uint64_t jobNumber_ = 0;  // a job's end that comes after it was stopped is dropped
  bool pending_ = false;    // the text changed while the job ran
  bool pendingAfresh_ = false;
};

}  // namespace orvane
