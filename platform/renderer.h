// Turns the cell buffer into VT/ANSI output for the terminal.
#pragma once

#include <string>

namespace platform {

// Appends to out what brings the terminal from what it last showed to the
// buffer: only the changed cells, then the cursor. A terminal smaller than
// the screen gets a notice instead (once per size).
void RenderChanges(std::string& out, int terminalColumns, int terminalRows);
// Forgets what the terminal shows, so the next render repaints everything.
void InvalidateRendering();

}  // namespace platform
