// Finding the data files: the current directory, ZEMBROOK_DATA, and the
// installed data directory beside the executable.
#include "platform/data_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/internal.h"

namespace platform {

namespace {

constexpr char CURRENT_DIRECTORY[] = ".";
constexpr char EXECUTABLE_LINK[] = "/proc/self/exe";
// The way from the directory of the installed programs to the installed data
// directory; the install rules in CMakeLists.txt define it.
constexpr char DATA_FROM_BIN[] = ZEMBROOK_DATA_FROM_BIN;
constexpr char PARENT_STEP[] = "../";

char testInstalledDirectory[DATA_PATH_SIZE];

// Copies text into the next place; a text that is empty or does not fit is
// left out.
void AddPlace(DataPlaces& places, const char* directory, const char* kind, bool writable) {
    size_t length = std::strlen(directory);
    if (length == 0 || length >= DATA_PATH_SIZE) return;
    std::memcpy(places.directory[places.count], directory, length + 1);
    places.kind[places.count] = kind;
    places.writable[places.count] = writable;
    places.count++;
}

// Cuts the last name off a path ("/p/bin" becomes "/p", "/bin" becomes "");
// false when there is none.
bool CutLastName(char* path) {
    char* lastSlash = std::strrchr(path, '/');
    if (lastSlash == nullptr) return false;
    *lastSlash = '\0';
    return true;
}

// The installed data directory: the executable's directory followed by the
// way from there to the data, each leading ".." taken as the parent
// directory. False when the executable's name cannot be read or the result
// does not fit.
bool InstalledDataDirectory(char* directory, size_t size) {
    if (InTestMode()) {
        std::memcpy(directory, testInstalledDirectory, sizeof testInstalledDirectory);
        return directory[0] != '\0';
    }
    ssize_t length = readlink(EXECUTABLE_LINK, directory, size - 1);
    if (length <= 0 || static_cast<size_t>(length) >= size - 1) return false;
    directory[length] = '\0';
    if (!CutLastName(directory)) return false;  // the executable's own name
    const char* way = DATA_FROM_BIN;
    for (; std::strncmp(way, PARENT_STEP, sizeof PARENT_STEP - 1) == 0; way += sizeof PARENT_STEP - 1)
        if (!CutLastName(directory)) return false;
    size_t used = std::strlen(directory);
    int added = std::snprintf(directory + used, size - used, "/%s", way);
    return added > 0 && static_cast<size_t>(added) < size - used;
}

}  // namespace

void ListDataPlaces(DataPlaces& places) {
    places.count = 0;
    AddPlace(places, CURRENT_DIRECTORY, "the current directory", true);
    const char* variable = std::getenv(DATA_DIRECTORY_VARIABLE);
    if (variable != nullptr) AddPlace(places, variable, DATA_DIRECTORY_VARIABLE, true);
    char installed[DATA_PATH_SIZE];
    if (InstalledDataDirectory(installed, sizeof installed)) AddPlace(places, installed, "the installed data", false);
}

bool JoinDataPath(const char* directory, const char* name, char* path, size_t size) {
    int length = std::snprintf(path, size, "%s/%s", directory, name);
    return length > 0 && static_cast<size_t>(length) < size;
}

bool DataFileIn(const char* directory, const char* name, char* path, size_t size) {
    struct stat status;
    return JoinDataPath(directory, name, path, size) && stat(path, &status) == 0 && S_ISREG(status.st_mode) &&
           access(path, R_OK) == 0;
}

bool ModifiedLater(const char* path, const char* other) {
    struct stat pathStatus;
    struct stat otherStatus;
    if (stat(path, &pathStatus) != 0 || stat(other, &otherStatus) != 0) return false;
    const struct timespec& a = pathStatus.st_mtim;
    const struct timespec& b = otherStatus.st_mtim;
    return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec > b.tv_nsec);
}

bool FindDataFile(const char* name, char* path, size_t size) {
    DataPlaces places;
    ListDataPlaces(places);
    for (int i = 0; i < places.count; i++)
        if (DataFileIn(places.directory[i], name, path, size)) return true;
    return false;
}

void ReportPlacesSearched(const char* name, std::FILE* stream) {
    DataPlaces places;
    ListDataPlaces(places);
    std::fprintf(stream, "%s was looked for in:\n", name);
    for (int i = 0; i < places.count; i++) std::fprintf(stream, "  %s (%s)\n", places.directory[i], places.kind[i]);
    const char* variable = std::getenv(DATA_DIRECTORY_VARIABLE);
    if (variable == nullptr) std::fprintf(stream, "  (%s is not set)\n", DATA_DIRECTORY_VARIABLE);
    else if (variable[0] == '\0' || std::strlen(variable) >= DATA_PATH_SIZE)
        std::fprintf(stream, "  (%s is empty or too long, not used)\n", DATA_DIRECTORY_VARIABLE);
    std::fflush(stream);
}

void SetInstalledDataDirectoryForTest(const char* directory) {
    testInstalledDirectory[0] = '\0';
    if (directory != nullptr && std::strlen(directory) < DATA_PATH_SIZE) std::strcpy(testInstalledDirectory, directory);
}

}  // namespace platform
