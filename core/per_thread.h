// PER_THREAD marks the state that each search thread keeps for itself: the
// board and everything derived from it, the move tree, the game record, the
// evaluation's tables and the search's variables.
//
// The library of zembrook-uci is built with ZEMBROOK_THREADED: there the
// marked state is thread-local, so that helper threads can search beside the
// playing thread, each on its own copy. Every other program searches on one
// thread and keeps the same state as plain globals, which the processor
// reaches without going through the thread pointer: the search runs about 7%
// fewer instructions that way.
#pragma once

#ifdef ZEMBROOK_THREADED
#define PER_THREAD __thread
inline constexpr bool THREADED_SEARCH = true;
#else
#define PER_THREAD
inline constexpr bool THREADED_SEARCH = false;
#endif
