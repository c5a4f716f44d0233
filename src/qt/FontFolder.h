#pragma once
// The fonts shipped beside the programs. Qt's offscreen platform reads its fonts from
// files; on Windows, whose fonts it does not look for, the programs bring DejaVu Sans, the
// font the view is drawn in, in a folder "fonts" beside themselves.

namespace orvane {

// Points Qt at the folder "fonts" beside the running program, where there is one and the
// user has named no font folder (QT_QPA_FONTDIR). Call before the application object is
// made.
void UseFontsBesideProgram();

}  // namespace orvane
