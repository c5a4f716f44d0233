#pragma once
// The Changes tab of the lists window while a comparison is shown: every difference, one
// line each. A double click or Enter brings a change to the middle of the view; Page Down
// and Page Up step to the next and the previous change and bring it there.

#include <QWidget>
#include <functional>

#include "compare/CompareView.h"

class QLabel;
class QListWidget;

namespace orvane {

class ChangesTab : public QWidget {
 public:
  explicit ChangesTab(QWidget* parent);

  // Lists the rows of comparison (which must outlive the tab's use of it), or none.
  void SetComparison(const Comparison* comparison);

  QListWidget& List() { return *list_; }

  // A change to be shown: its row.
  std::function<void(size_t)> onLocate;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Step(bool forward);
  void LocateCurrent();

  QLabel* count_;
  QListWidget* list_;
};

}  // namespace orvane
