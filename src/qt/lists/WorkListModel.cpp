#include "qt/lists/WorkListModel.h"

#include <QComboBox>

namespace orvane {

namespace {

// The kinds a term may be taken as, for the list box of its row.
constexpr int kKindsRole = Qt::UserRole;

}  // namespace

void WorkListModel::Apply(TermsChange change) {
  const int first = static_cast<int>(change.kept);
  const int removed = static_cast<int>(change.removed);
  const int inserted = static_cast<int>(change.inserted.size());
  const int same = std::min(removed, inserted);
  // Rows typed over are changed in place; the rest are taken out or put in.
  if (removed > same) beginRemoveRows({}, first + same, first + removed - 1);
  if (inserted > same) beginInsertRows({}, first + same, first + inserted - 1);
  ApplyChange(terms_, std::move(change));
  if (removed > same) endRemoveRows();
  if (inserted > same) endInsertRows();
  if (same > 0) emit dataChanged(index(first, 0), index(first + same - 1, kColumns - 1));
}

int WorkListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(terms_.size());
}

int WorkListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

QVariant WorkListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || static_cast<size_t>(index.row()) >= terms_.size()) return {};
  const WorkTerm& w = terms_[static_cast<size_t>(index.row())];
  const bool chosen = w.kind != TermKind::NotFound;
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      if (index.column() == kTerm) return QString::fromStdString(w.term);
      if (index.column() == kTakenAs) return QString::fromUtf8(TermKindText(w.kind));
      return QString::number(w.items);
    case Qt::DecorationRole:
      if (index.column() == kTakenAs && chosen) return colours_[TermColourEntry(w.kind)];
      return {};
    case Qt::ToolTipRole:
      if (index.column() == kTakenAs && w.kinds.size() > 1)
        return QStringLiteral("Also names another kind: click again or press F2 to choose");
      return {};
    case kKindsRole: {
      QStringList kinds;
      for (const TermKind kind : w.kinds) kinds << QString::fromUtf8(TermKindText(kind));
      return kinds;
    }
    default: return {};
  }
}

QVariant WorkListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const char* kHeaders[] = {"Term", "Taken as", "Items"};
  return section >= 0 && section < kColumns ? QString::fromUtf8(kHeaders[section]) : QVariant();
}

Qt::ItemFlags WorkListModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (index.isValid() && index.column() == kTakenAs &&
      static_cast<size_t>(index.row()) < terms_.size() &&
      terms_[static_cast<size_t>(index.row())].kinds.size() > 1)
    f |= Qt::ItemIsEditable;
  return f;
}

bool WorkListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !index.isValid() || index.column() != kTakenAs) return false;
  WorkTerm& w = terms_[static_cast<size_t>(index.row())];
  const int k = value.toInt();
  if (k < 0 || static_cast<size_t>(k) >= w.kinds.size()) return false;
  w.kind = w.kinds[static_cast<size_t>(k)];
  w.items = countItems ? countItems(w) : 0;
  emit dataChanged(this->index(index.row(), 0), this->index(index.row(), kColumns - 1));
  return true;
}

QWidget* TakenAsDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex&) const {
  auto* box = new QComboBox(parent);
  box->setObjectName(QStringLiteral("cboTakenAs"));
  return box;
}

void TakenAsDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* box = static_cast<QComboBox*>(editor);
  box->clear();
  box->addItems(index.data(kKindsRole).toStringList());
  box->setCurrentText(index.data(Qt::DisplayRole).toString());
}

void TakenAsDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                   const QModelIndex& index) const {
  model->setData(index, static_cast<QComboBox*>(editor)->currentIndex(), Qt::EditRole);
}

}  // namespace orvane
