#pragma once
// The Report tab of the lists window: the fixture report's summary at the top, one of its
// lists below (chosen from a list of all of them with their counts), the nail spacing to
// look for, and export of the list shown.

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "report/ReportTables.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace orvane {

class ReportTab : public QWidget {
 public:
  explicit ReportTab(QWidget* parent);

  // Shows the report of board (its index over it, at canvasPerFileUnit).
  void ShowReport(const Board& board, const BoardIndex& index, double canvasPerFileUnit);
  // Shows nothing until the next ShowReport.
  void Clear();
  bool Shown() const { return !tables_.empty(); }

  // The spacing asked for in txtSpacing (file units); nullopt for the closest pairs.
  std::optional<double> Spacing() const;

  // The list shown, as CSV (its columns, then its rows).
  std::string Csv() const;

  QTableWidget& Table() { return *table_; }
  QComboBox& ListChoice() { return *choice_; }

  // A row activated (double click, Enter), and the spacing field changed.
  std::function<void(const RowTarget&)> onLocate;
  std::function<void()> onSpacingChanged;
  std::function<void()> onExport;

 private:
  void ShowTable(int which);

  QLabel* summary_;
  QLineEdit* spacing_;
  QComboBox* choice_;
  QLabel* note_;
  QTableWidget* table_;
  QPushButton* export_;
  std::vector<TextTable> tables_;
};

}  // namespace orvane
