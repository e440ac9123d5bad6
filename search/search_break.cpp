// The break key during a search. SearchBreakHandler runs inside the signal
// handler, so it touches only the lock-free members of flags.
#include <atomic>

#include "core/game_state.h"
#include "platform/platform.h"
#include "search/search.h"

static_assert(std::atomic<int16_t>::is_always_lock_free);

SearchBreakHold::SearchBreakHold(platform::BreakMode mode) : keptMode_(platform::CurrentBreakMode()) {
    platform::SetSearchBreakCallback(SearchBreakHandler);
    platform::SetBreakMode(mode);
}

SearchBreakHold::~SearchBreakHold() { platform::SetBreakMode(keptMode_); }

void SearchBreakHandler() {
    if (!flags.searchTimeout) flags.keyInterrupt = 1;
    flags.bothSides = 0;
}
