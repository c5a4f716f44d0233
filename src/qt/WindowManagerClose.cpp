#include "qt/WindowManagerClose.h"

#include <QtGui/qguiapplication_platform.h>
#include <QApplication>
#include <QGuiApplication>

#ifdef ORVANE_HAS_XCB
#include <xcb/xcb.h>
#endif

#include <cstdlib>
#include <string_view>

namespace orvane {

WindowManagerClose::WindowManagerClose(QWidget& window, std::function<void()> close)
    : WindowManagerClose(window, std::move(close), DisplayAtoms()) {}

WindowManagerClose::WindowManagerClose(QWidget& window, std::function<void()> close, Atoms atoms)
    : window_(&window), close_(std::move(close)), atoms_(atoms) {}

#ifdef ORVANE_HAS_XCB

namespace {

uint32_t Intern(xcb_connection_t* connection, std::string_view name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 1, static_cast<uint16_t>(name.size()), name.data());
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const uint32_t atom = reply ? reply->atom : 0;
  std::free(reply);
  return atom;
}

}  // namespace

WindowManagerClose::Atoms WindowManagerClose::DisplayAtoms() {
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return {};
  return {Intern(x11->connection(), "WM_PROTOCOLS"), Intern(x11->connection(), "WM_DELETE_WINDOW")};
}

bool WindowManagerClose::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (atoms_.protocols == 0 || eventType != "xcb_generic_event_t" || !window_) return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE) return false;
  const auto* client = static_cast<const xcb_client_message_event_t*>(message);
  // Without a modal window the toolkit delivers the close itself.
  if (client->window == window_->internalWinId() && client->type == atoms_.protocols &&
      client->format == 32 && client->data.data32[0] == atoms_.deleteWindow &&
      QApplication::activeModalWidget() != nullptr && close_)
    close_();
  return false;
}

#else

WindowManagerClose::Atoms WindowManagerClose::DisplayAtoms() {
  return {};
}

bool WindowManagerClose::nativeEventFilter(const QByteArray&, void*, qintptr*) {
  return false;
}

#endif

}  // namespace orvane
