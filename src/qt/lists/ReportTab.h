#pragma once
// The Report tab of the lists window: the fixture report's summary at the top, one of its
// lists below (chosen from a list of all of them with their counts), the nail spacing to
// look for, and export of the list shown.

#include <QFutureWatcher>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "report/ReportTables.h"

class QComboBox;
class QPrinter;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace orvane {

class ReportTab : public QWidget {
 public:
  explicit ReportTab(QWidget* parent);
  ~ReportTab() override;

  // Shows the report of board (its index over it, at canvasPerFileUnit), its nail pairs
  // once they are found; board must stay until the next ShowReport or Clear.
  void ShowReport(const Board& board, const BoardIndex& index, double canvasPerFileUnit);
  // Whether the nail pairs are still being looked for.
  bool Searching() const;
  // Shows nothing until the next ShowReport.
  void Clear();
  bool Shown() const { return !tables_.empty(); }

  // The spacing asked for in txtSpacing (file units); nullopt for the closest pairs, and
  // for what is not a positive finite number.
  std::optional<double> Spacing() const;

  // What one file unit is, for the next ShowReport: given by whoever shows the report (the
  // board's unit choice); until one is given it is unknown. The keep-outs come from the
  // tab's fields, each in file units, or its default when empty.
  void SetBoardUnit(BoardUnit unit);
  // The margin drawn round the part boxes (file units), left out of the distances to them.
  void SetPartMargin(double fileUnits) { partMargin_ = fileUnits; }
  ProbeSettings ProbeSettingsShown() const;

  // The board file the report is of, for the title block of the report on paper; the
  // keep-out fields show what was last typed in them for this board.
  void SetBoardFile(const std::string& path);
  // Prints the report shown, every list and both sides (heldTop: the side the board's
  // coordinates show), on the printer choosePrinter sets up; a message when it cannot.
  void Print(bool heldTop);
  // Sets up the printer, false when cancelled; the print dialog unless replaced.
  std::function<bool(QPrinter&)> choosePrinter;

  // The list shown, as CSV (its columns, then its rows).
  std::string Csv() const;

  QTableWidget& Table() { return *table_; }
  QComboBox& ListChoice() { return *choice_; }
  const BoardReport& Report() const { return report_; }
  const std::vector<TextTable>& Tables() const { return tables_; }
  const Board* ShownBoard() const { return board_; }

  // A row activated (double click, Enter), and the spacing field changed.
  std::function<void(const RowTarget&)> onLocate;
  std::function<void()> onSpacingChanged;
  std::function<void()> onExport;
  std::function<void()> onPrint;

 private:
  struct FoundPairs {
    uint64_t generation = 0;  // of the report they were looked for
    NailPairs pairs;
  };

  void ShowTable(int which);
  void ShowTables(bool all);
  void StopSearch();
  void PairsFound();
  QLineEdit* AddKeepOut(const char* name, double defaultMil);
  void ShowKeepOutDefaults();

  QLabel* summary_;
  QLineEdit* spacing_;
  QComboBox* choice_;
  QLabel* note_;
  QTableWidget* table_;
  QPushButton* export_;
  QPushButton* print_;
  QLabel* unit_;
  QLineEdit *keepOutPin_, *keepOutPart_, *keepOutOutline_;
  BoardUnit boardUnit_ = BoardUnit::Unknown;
  std::string boardFile_;
  double partMargin_ = 0;
  bool probesMade_ = false;  // report_.probes are of board_ as loaded
  std::vector<TextTable> tables_;
  const Board* board_ = nullptr;
  BoardReport report_;
  QFutureWatcher<FoundPairs>* pairSearch_;
  std::shared_ptr<std::atomic<bool>> stop_;  // of the search running, if any
  uint64_t generation_ = 0;                  // of the report shown
};

}  // namespace orvane
