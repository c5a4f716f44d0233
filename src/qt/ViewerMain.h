#pragma once
// The viewer's start-up, shared by its main() and the start-up benchmark, so that the
// benchmark measures exactly what a user starts.

#include <functional>

namespace orvane {

class MainWindow;

// Starts the viewer: the board named by the command line is read ahead while the toolkit
// starts, the main window is shown maximized and the event loop runs. shown, when given,
// is called with the window right after it is shown. Ends the program when the window has
// closed, with the event loop's exit status.
[[noreturn]] void RunViewer(int argc, char** argv,
                            const std::function<void(MainWindow&)>& shown = {});

}  // namespace orvane
