#pragma once
// The fonts shipped beside the programs. Qt's offscreen platform reads its fonts from
// files; on Windows, whose fonts it does not look for, the programs bring DejaVu Sans, the
// font the view is drawn in, in a folder "fonts" beside themselves.

namespace orvane {

// Points Qt at the folder "fonts" beside the running program, where there is one and the
// user has named no font folder (QT_QPA_FONTDIR). Call before the application object is
// made.
void UseFontsBesideProgram();

// On Windows, Qt's offscreen platform takes "MS Shell Dlg" 8.25 point for the application's
// font, which no font file answers; Linux's takes 9 point Sans Serif, DejaVu Sans. This
// sets the same there, so that windows and pictures are laid out as on Linux. Call once
// the application object is made.
void UseOffscreenFontAsOnLinux();

}  // namespace orvane
