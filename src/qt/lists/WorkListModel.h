#pragma once
// The work list's terms as a table: term, what it is taken as (a choice when it names
// several kinds, in the colour its items are marked in) and how many items it marks. Rows
// change where the terms changed only, so that the view keeps its place while the user
// types.

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <array>
#include <functional>
#include <vector>

#include "report/WorkList.h"

namespace orvane {

class WorkListModel : public QAbstractTableModel {
 public:
  enum Column { kTerm, kTakenAs, kItems, kColumns };

  explicit WorkListModel(QObject* parent) : QAbstractTableModel(parent) {}

  const std::vector<WorkTerm>& Terms() const { return terms_; }

  // The colour the items of each kind are marked in, shown beside the kind.
  void SetKindColours(const std::array<QColor, 4>& colours) { colours_ = colours; }

  // Counts a term's items again when the user takes it as another kind.
  std::function<size_t(const WorkTerm&)> countItems;

  // Makes the change to the terms, telling the views which rows it touches.
  void Apply(TermsChange change);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Column kTakenAs takes the index of a kind among the term's kinds.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

 private:
  std::vector<WorkTerm> terms_;
  std::array<QColor, 4> colours_;
};

// Offers a term's kinds in a list box when the user edits what it is taken as.
class TakenAsDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;
};

}  // namespace orvane
