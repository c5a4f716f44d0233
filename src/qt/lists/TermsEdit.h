#pragma once
// The work list's text box: a long text pasted (or read from a file) goes in a piece at a
// time, each piece in a turn of the event loop of its own, so that the window answers
// keys and repaints while a log of many megabytes is taken in.

#include <QPlainTextEdit>
#include <QTextCursor>
#include <functional>

namespace orvane {

class TermsEdit : public QPlainTextEdit {
 public:
  // About 10 ms of the text box's own work each.
  static constexpr qsizetype kPiece = 256 * 1024;

  explicit TermsEdit(QWidget* parent);

  // Puts text in place of the selection, as a paste does: a long text piece by piece.
  void InsertText(const QString& text);

  // Whether a long text is still going in.
  bool Filling() const { return !rest_.isEmpty(); }

  // Called when a long text has gone in whole.
  std::function<void()> onFilled;

 protected:
  void insertFromMimeData(const QMimeData* source) override;

 private:
  void InsertPiece();

  QString rest_;            // what is still to go in
  qsizetype restFrom_ = 0;  // where in rest_ it starts
  QTextCursor at_;          // where it goes
};

}  // namespace orvane
