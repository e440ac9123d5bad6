// The program's clocks: the calendar clock in whole seconds, as the chess
// clocks expect it, and a finer monotonic one for the engine protocol.
#include <chrono>
#include <ctime>

#include "platform/internal.h"
#include "platform/platform.h"

namespace platform {

namespace {

constexpr int32_t CENTISECONDS_PER_SECOND = 100;
constexpr int64_t MILLISECONDS_PER_CENTISECOND = 10;

const std::time_t startSeconds = std::time(nullptr);
const std::chrono::steady_clock::time_point startInstant = std::chrono::steady_clock::now();
bool millisecondClock = false;

int32_t testClockCentiseconds = 0;
int64_t testCalendarSeconds = 0;

}  // namespace

int32_t ClockCentiseconds() {
    if (InTestMode()) return testClockCentiseconds;
    if (millisecondClock) {
        auto elapsed = std::chrono::steady_clock::now() - startInstant;
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
        return static_cast<int32_t>(ms / MILLISECONDS_PER_CENTISECOND);
    }
    return static_cast<int32_t>((std::time(nullptr) - startSeconds) * CENTISECONDS_PER_SECOND);
}

void UseMillisecondClock() { millisecondClock = true; }

int64_t CalendarSeconds() {
    if (InTestMode()) return testCalendarSeconds;
    return static_cast<int64_t>(std::time(nullptr));
}

void SetClockCentiseconds(int32_t value) { testClockCentiseconds = value; }
void SetCalendarSeconds(int64_t value) { testCalendarSeconds = value; }

}  // namespace platform
