// Shared between the files of the platform layer only.
#pragma once

#include <cstdint>

namespace platform {

// True after StartTestMode: no terminal, keys from a queue, fake clocks.
bool InTestMode();
// True when the terminal is ours (raw mode, alternate screen, rendering).
bool TerminalRendering();

// The self-pipe that wakes the main thread's key wait from a signal handler.
void CreateWakePipe();
int WakePipeReadEnd();
void WakeMainThread();  // async-signal-safe
void DrainWakePipe();

// Terminal events noted by signal handlers and acted on by the main thread.
void NoteResize();       // async-signal-safe
void NoteResume();       // async-signal-safe
void HandleTerminalEvents();

// Number of bells rung since the last render.
int TakePendingBells();

// Answers a break that arrived in Normal mode by calling the break callback.
void AnswerPendingBreak();

}  // namespace platform
