// Where the data files that the programs read (the language file and the
// opening books) are found. The places are searched in this order:
//   1. the current directory;
//   2. the directory named by the ZEMBROOK_DATA environment variable, when set;
//   3. the installed data directory, found from the executable's own
//      directory, so that an installed tree still works after it is moved.
// Files the programs write go to the current directory, except a compiled
// book, which is written beside the text book it was compiled from unless
// that is the installed data directory: the install (or the package manager)
// owns that directory, and the programs only read it.
#pragma once

#include <cstddef>
#include <cstdio>

namespace platform {

constexpr size_t DATA_PATH_SIZE = 4096;  // longest directory or file name, with its terminator
constexpr int DATA_PLACE_COUNT = 3;
constexpr const char DATA_DIRECTORY_VARIABLE[] = "ZEMBROOK_DATA";

// The directories to search, in order, each with the kind of place it is
// (for messages) and whether the programs may write there. A place whose
// name is empty or does not fit DATA_PATH_SIZE is left out.
struct DataPlaces {
    int count = 0;
    char directory[DATA_PLACE_COUNT][DATA_PATH_SIZE];
    const char* kind[DATA_PLACE_COUNT];
    bool writable[DATA_PLACE_COUNT];
};
void ListDataPlaces(DataPlaces& places);

// The name of the file in the directory; false when it does not fit.
bool JoinDataPath(const char* directory, const char* name, char* path, size_t size);
// True when the directory holds a readable regular file of that name; its
// full name is put in path.
bool DataFileIn(const char* directory, const char* name, char* path, size_t size);
// True when the file at path was modified later than the one at other; false
// when either cannot be examined.
bool ModifiedLater(const char* path, const char* other);
// The first place that holds the file, as DataFileIn; false when none does.
bool FindDataFile(const char* name, char* path, size_t size);
// Names the places that were searched for the file, one a line.
void ReportPlacesSearched(const char* name, std::FILE* stream);

// Test double: the installed data directory used in test mode (none until
// set; null or empty clears it).
void SetInstalledDataDirectoryForTest(const char* directory);

}  // namespace platform
