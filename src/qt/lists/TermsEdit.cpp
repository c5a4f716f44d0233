#include "qt/lists/TermsEdit.h"

#include <QMimeData>
#include <QTimer>

namespace orvane {

TermsEdit::TermsEdit(QWidget* parent) : QPlainTextEdit(parent) {}

void TermsEdit::insertFromMimeData(const QMimeData* source) {
  if (source->hasText()) InsertText(source->text());
}

void TermsEdit::InsertText(const QString& text) {
  if (Filling()) {  // a second paste while the first goes in follows it
    rest_ = rest_.mid(restFrom_) + text;
    restFrom_ = 0;
    return;
  }
  if (text.size() <= kPiece) {
    insertPlainText(text);
    return;
  }
  at_ = textCursor();
  at_.removeSelectedText();
  rest_ = text;
  restFrom_ = 0;
  InsertPiece();
}

// One piece, ending at a line break where there is one, so that a term is not split
// between two pieces more often than need be; the next in a later turn.
void TermsEdit::InsertPiece() {
  qsizetype end = std::min(rest_.size(), restFrom_ + kPiece);
  if (end < rest_.size()) {
    const qsizetype lineEnd = rest_.lastIndexOf(QLatin1Char('\n'), end - 1);
    if (lineEnd > restFrom_) end = lineEnd + 1;
  }
  at_.insertText(rest_.mid(restFrom_, end - restFrom_));
  restFrom_ = end;
  if (restFrom_ < rest_.size()) {
    QTimer::singleShot(0, this, [this] { InsertPiece(); });
    return;
  }
  rest_.clear();
  restFrom_ = 0;
  if (onFilled) onFilled();
}

}  // namespace orvane
