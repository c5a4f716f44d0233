// Keystrokes in a find field as the user makes them, list window included: the key event,
// the match on the board of 500,000 pins, and the list of suggestions filled and shown.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include "HalfMillionPins.h"
#include "find/BoardNames.h"
#include "qt/SuggestionPopup.h"

namespace orvane::bench {
namespace {

void SendKey(QLineEdit& field, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(&field, &press);
}

// The field holds one character; each iteration types a second one and deletes it again:
// two keystrokes, each matching the whole field afresh and refilling the open list.
void BM_PopupKeystroke(benchmark::State& state, NameList list, char first, char second) {
  static const BoardNames names(HalfMillionPinBoard());
  QLineEdit field;
  field.show();
  SuggestionPopup popup(field,
                        [list](const std::string& text) { return names.Suggest(list, text); });
  SendKey(field, Qt::Key(first), QString(QChar(first)));
  for (auto _ : state) {
    SendKey(field, Qt::Key(second), QString(QChar(second)));
    SendKey(field, Qt::Key_Backspace, QString());
  }
  if (!popup.IsOpen()) state.SkipWithError("the list is not open");
  state.SetItemsProcessed(2 * state.iterations());  // keystrokes
}
BENCHMARK_CAPTURE(BM_PopupKeystroke, net_n1, NameList::Nets, 'n', '1')
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PopupKeystroke, nail_12, NameList::Nails, '1', '2')
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PopupKeystroke, part_u1, NameList::PartsAndPins, 'u', '1')
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvane::bench
