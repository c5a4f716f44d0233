#pragma once
// CommonDialog1: the dialog File > Open asks for a board file with. Its filter offers
// board files ("*.ovd") first and all files ("*.*", which on Linux must match names
// without a dot too) second; a typed name of a file that does not exist is returned like
// any other, so that the caller can say it cannot find it. It starts in the shown board's
// folder, else in the one last chosen (in this run or one before).

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>

class QFileDialog;
class QWidget;

namespace orvane {

class OpenFileDialog : public QObject {
 public:
  // Asks for a path; nothing when cancelled.
  using Chooser = std::function<std::optional<QString>(QWidget* owner)>;

  explicit OpenFileDialog(QWidget& owner);

  // Shows the dialog modally over the owner; the chosen file's full path, in the file
  // system's encoding, or nothing when it was cancelled.
  std::optional<std::string> Choose();

  // Puts another way of choosing in place of the file dialog.
  void SetChooser(Chooser chooser) { chooser_ = std::move(chooser); }

  // The file of the board shown, whose folder the dialog starts in.
  void SetBoardPath(std::string path) { boardPath_ = std::move(path); }

  // Sets up a file dialog as the Open command shows it, starting in folder.
  static void Configure(QFileDialog& dialog, const QString& folder);

 private:
  QWidget& owner_;
  Chooser chooser_;
  std::string boardPath_;
};

}  // namespace orvane
