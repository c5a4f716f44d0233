#pragma once
// frmAbout: the title, version and credits, and the System Info button.

#include <QDialog>

#include <memory>

#include "help/Registry.h"
#include "help/SysInfo.h"

namespace orvane {

// The About box: logo, title, version, credit and contact lines, a disclaimer, "OK" as
// both the default (Enter) and the cancel (Esc) button, and "&System Info...".
class AboutBox : public QDialog {
  Q_OBJECT

 public:
  // registry and launcher are where the System Info button looks for the tool and how it
  // starts it; the machine's own when left out.
  explicit AboutBox(QWidget* owner = nullptr, std::unique_ptr<Registry> registry = nullptr,
                    std::unique_ptr<ProgramLauncher> launcher = nullptr);
  ~AboutBox() override;

  // Starts the system information tool, or says in a message box that it cannot.
  void StartSysInfo();

 private:
  void AddTexts();
  void AddButtons();

  std::unique_ptr<Registry> registry_;
  std::unique_ptr<ProgramLauncher> launcher_;
};

// Shows the About box modally over owner; returns when it is closed.
void ShowAboutBox(QWidget* owner);

}  // namespace orvane
