// Copying a variable of the state into a snapshot and back, so that a
// snapshot can name what it keeps in one list used for both directions.
#pragma once

#include <cstring>

enum class CopyDirection { IntoSnapshot, BackToState };

template <typename T>
void CopyState(T& kept, T& live, CopyDirection direction) {
    if (direction == CopyDirection::IntoSnapshot) std::memcpy(&kept, &live, sizeof kept);
    else std::memcpy(&live, &kept, sizeof kept);
}
