// Shared between the files of the platform layer only.
#pragma once

#include <cstdint>

namespace platform {

// True after StartTestMode: no terminal, keys from a queue, fake clocks.
bool InTestMode();

// The self-pipe that wakes the main thread's key wait from a signal handler.
int WakePipeReadEnd();
void WakeMainThread();  // async-signal-safe
void DrainWakePipe();

// Number of bells rung since the last render.
int TakePendingBells();

// Answers a break that arrived in Normal mode by calling the break callback.
void AnswerPendingBreak();

}  // namespace platform
