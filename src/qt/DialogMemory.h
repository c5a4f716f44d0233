#pragma once
// What the file dialogs remember from one run to the next, in the program's settings of
// the user: the folder each kind of dialog last chose, and the choices it offers.

#include <QString>
#include <QVariant>
#include <string>

namespace orvane {

// The folder a dialog of this kind starts in: the one it last chose while this board was
// shown, else the board's own folder, else the one it last chose at all, else the working
// folder. Folders that are gone are passed over. boardPath is in the file system's
// encoding, "" when no board is shown.
QString StartFolder(const QString& kind, const std::string& boardPath);

// Remembers the folder of chosenFile as the one this kind of dialog chose with the board
// shown.
void RememberFolder(const QString& kind, const std::string& boardPath, const QString& chosenFile);

// A remembered choice of this kind of dialog, or fallback when none was made yet.
QVariant RememberedChoice(const QString& kind, const QString& name, const QVariant& fallback);
void RememberChoice(const QString& kind, const QString& name, const QVariant& value);

// Forgets everything the dialogs remember, as on a machine where the program never ran.
void ForgetDialogMemory();

}  // namespace orvane
