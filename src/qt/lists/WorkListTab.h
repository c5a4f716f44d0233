#pragma once
// The Work list tab of the lists window: terms pasted (or read from a plain text file)
// from a tester's log, each resolved on the board as a nail, a PART.PIN, a part or a net
// (the user may take it as another kind it also names), those that name nothing listed
// as not found; "Mark all" marks every item found, and the list exports as CSV.

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "report/WorkList.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace orvane {

class WorkListTab : public QWidget {
 public:
  explicit WorkListTab(QWidget* parent);
  ~WorkListTab() override;

  // Resolves the terms on this board (nullptr: none) from now on.
  void SetBoard(const Board* board, const BoardIndex* index);

  // The terms as resolved, each taken as the kind shown; and what a term names as it.
  const std::vector<WorkTerm>& Terms() const { return work_; }
  TermItems ItemsOf(const WorkTerm& term) const;

  // The list as CSV: Term, Taken as, Items.
  std::string Csv() const;

  QPlainTextEdit& Text() { return *text_; }
  QTableWidget& Table() { return *table_; }

  std::function<void()> onMarkAll;
  std::function<void()> onExport;
  // A term activated (double click, Enter).
  std::function<void(const WorkTerm&)> onLocate;
  // Asks for a plain text file of terms to read ("" when cancelled); a file dialog unless
  // replaced.
  std::function<std::string()> chooseTermsFile;

 private:
  void Resolve();
  void ShowRow(int row);
  void ReadTermsFile();

  QPlainTextEdit* text_;
  QPushButton* open_;
  QPushButton* markAll_;
  QPushButton* export_;
  QLabel* count_;
  QTableWidget* table_;
  std::unique_ptr<TermResolver> resolver_;
  std::vector<WorkTerm> work_;
};

}  // namespace orvane
