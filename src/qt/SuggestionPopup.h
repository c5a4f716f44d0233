#pragma once
// The list of suggestions under a find field: it opens while the user types, and Up, Down,
// Enter, Tab, Esc and the mouse work it while the field keeps the focus.

#include <QObject>
#include <functional>
#include <string>

#include "find/BoardNames.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace orvane {

// What a field suggests for the text it holds.
using SuggestionSource = std::function<FieldSuggestions(const std::string& fieldText)>;

class SuggestionPopup : public QObject {
 public:
  // Watches field (and is owned by it). Install it after any other event filter of the
  // field: while the list is open it takes the keys that work the list before they do.
  SuggestionPopup(QLineEdit& field, SuggestionSource source);

  bool IsOpen() const;

  // The list window, for the mouse: one row per suggestion, then a row counting the
  // matches not listed.
  QListWidget& List() const { return *list_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Refill(const QString& text);
  void Place();
  void Step(int rows);
  bool HandleKey(int key);
  void Take(QListWidgetItem* item);
  void Close();

  QLineEdit& field_;
  SuggestionSource source_;
  QListWidget* list_;
};

}  // namespace orvane
