// Finding data files: the current directory, then ZEMBROOK_DATA, then the
// installed data directory, which alone is never written; names are
// bounded; which of two files was modified later.
#include "platform/data_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/platform/data_places_fixture.h"

namespace {

// Each test arranges files in the scratch directories of DataPlacesTest, or changes the variable
// and the installed directory, and then checks which place the platform functions choose, list or
// report. The fixture makes the CURRENT directory the working directory, so bare names such as
// "first" or NAME refer to entries there. Paths found in that place come back relative, starting
// with "./", while the other two places give the full path of their directory.
constexpr char NAME[] = "zembrook.lan";

class DataFiles : public DataPlacesTest {
protected:
    // The report for NAME, as written to a stream.
    static std::string Report() {
        // The temporary file has no name to clean up and disappears when it is closed.
        std::FILE* stream = std::tmpfile();
        platform::ReportPlacesSearched(NAME, stream);
        // A stream open for both writing and reading must be repositioned between the two; this
        // also takes the reading back to the start.
        std::rewind(stream);
        std::string text;
        // The int keeps EOF distinct from a byte of value 0xFF.
        for (int c; (c = std::fgetc(stream)) != EOF;) text += static_cast<char>(c);
        std::fclose(stream);
        return text;
    }
};

TEST_F(DataFiles, TheFirstPlaceHoldingTheFileIsUsed) {
    struct Case {
        bool current, variable, installed;
        Place expected;
    };
    const Case cases[] = {
        {true, true, true, CURRENT},    {true, false, false, CURRENT},   {false, true, true, VARIABLE},
        {false, true, false, VARIABLE}, {false, false, true, INSTALLED}, {true, false, true, CURRENT},
    };
    for (const Case& c : cases) {
        // Files of the case before would otherwise still be found. Removing one that is absent
        // merely fails, and the result is not looked at.
        for (Place place : {CURRENT, VARIABLE, INSTALLED}) std::remove(PathIn(place, NAME).c_str());
        if (c.current) WriteIn(CURRENT, NAME, "current");
        if (c.variable) WriteIn(VARIABLE, NAME, "variable");
        if (c.installed) WriteIn(INSTALLED, NAME, "installed");
        char path[platform::DATA_PATH_SIZE];
        ASSERT_TRUE(platform::FindDataFile(NAME, path, sizeof path));
        const std::string expected = c.expected == CURRENT ? std::string("./") + NAME : PathIn(c.expected, NAME);
        EXPECT_EQ(path, expected);
    }
    for (Place place : {CURRENT, VARIABLE, INSTALLED}) std::remove(PathIn(place, NAME).c_str());
    char path[platform::DATA_PATH_SIZE];
    EXPECT_FALSE(platform::FindDataFile(NAME, path, sizeof path));
}

TEST_F(DataFiles, ADirectoryOfTheFilesNameIsNoFile) {
    // This lands in CURRENT, the first place searched. The search must pass over it and go on,
    // past the empty VARIABLE directory, to the regular file in INSTALLED.
    ASSERT_EQ(mkdir(NAME, 0755), 0);
    WriteIn(INSTALLED, NAME, "installed");
    char path[platform::DATA_PATH_SIZE];
    ASSERT_TRUE(platform::FindDataFile(NAME, path, sizeof path));
    EXPECT_EQ(path, PathIn(INSTALLED, NAME));
}

TEST_F(DataFiles, PlacesWithoutAUsableNameAreLeftOut) {
    // As many characters as the buffer has bytes, so no room is left for the terminating null.
    const std::string tooLong(platform::DATA_PATH_SIZE, 'd');
    struct Case {
        const char* variable;  // null: unset
        bool installed;
        int count;
    };
    // The current directory counts in every case and the installed one when it is set, giving 2 or
    // 1. None of these variable values adds a place.
    const Case cases[] = {
        {nullptr, true, 2},
        {"", true, 2},
        {tooLong.c_str(), true, 2},
        {nullptr, false, 1},
    };
    for (const Case& c : cases) {
        if (c.variable == nullptr) unsetenv(platform::DATA_DIRECTORY_VARIABLE);
        else setenv(platform::DATA_DIRECTORY_VARIABLE, c.variable, 1);
        platform::SetInstalledDataDirectoryForTest(c.installed ? Dir(INSTALLED).c_str() : nullptr);
        platform::DataPlaces places;
        platform::ListDataPlaces(places);
        ASSERT_EQ(places.count, c.count);
        EXPECT_STREQ(places.directory[0], ".");
        if (c.installed) {
            // A place left out leaves no gap: the installed directory moves up from index 2 to 1.
            EXPECT_EQ(places.directory[1], Dir(INSTALLED));
        }
    }
}

TEST_F(DataFiles, OnlyTheInstalledDataIsNotToBeWritten) {
    platform::DataPlaces places;
    platform::ListDataPlaces(places);
    ASSERT_EQ(places.count, 3);
    EXPECT_TRUE(places.writable[0]);
    EXPECT_TRUE(places.writable[1]);
    EXPECT_EQ(places.directory[2], Dir(INSTALLED));
    EXPECT_FALSE(places.writable[2]);
}

TEST_F(DataFiles, ModifiedLaterComparesModificationTimes) {
    namespace fs = std::filesystem;
    WriteIn(CURRENT, "first", "1");
    WriteIn(CURRENT, "second", "2");
    // The second file's time is set relative to this one, so the result does not depend on how
    // quickly the two files were written.
    const fs::file_time_type base = fs::last_write_time("first");
    struct Case {
        const char* name;
        std::chrono::nanoseconds secondAfterFirst;
        bool secondLater, firstLater;
    };
    const Case cases[] = {
        {"a second later", std::chrono::seconds(1), true, false},
        {"a millisecond later", std::chrono::milliseconds(1), true, false},
        {"the same time", std::chrono::nanoseconds(0), false, false},
        {"an hour earlier", -std::chrono::hours(1), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::last_write_time("second", base + c.secondAfterFirst);
        // Asked in both orders because later is strict: with equal times neither file is later
        // than the other.
        EXPECT_EQ(platform::ModifiedLater("second", "first"), c.secondLater);
        EXPECT_EQ(platform::ModifiedLater("first", "second"), c.firstLater);
    }
    // A missing file makes the answer false on either side, so false does not mean that the other
    // file is later.
    EXPECT_FALSE(platform::ModifiedLater("absent", "first"));
    EXPECT_FALSE(platform::ModifiedLater("first", "absent"));
}

TEST_F(DataFiles, NamesThatDoNotFitAreRefused) {
    // The file exists, so FindDataFile below can fail only for want of room.
    WriteIn(CURRENT, NAME, "current");
    // "./zembrook.lan" has 14 characters and needs 15 bytes with its null.
    char small[8];
    EXPECT_FALSE(platform::JoinDataPath(".", NAME, small, sizeof small));
    EXPECT_FALSE(platform::DataFileIn(".", NAME, small, sizeof small));
    EXPECT_FALSE(platform::FindDataFile(NAME, small, sizeof small));
    char path[platform::DATA_PATH_SIZE];
    // The directory alone would fit, but the slash, the 12 characters of NAME and the null bring
    // the total to DATA_PATH_SIZE + 9.
    const std::string longDirectory(platform::DATA_PATH_SIZE - 5, 'd');
    EXPECT_FALSE(platform::JoinDataPath(longDirectory.c_str(), NAME, path, sizeof path));
    EXPECT_TRUE(platform::JoinDataPath(".", NAME, path, sizeof path));
    EXPECT_STREQ(path, "./zembrook.lan");
}

TEST_F(DataFiles, TheReportNamesEveryPlaceSearched) {
    std::string report = Report();
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix.
    EXPECT_EQ(report.rfind(std::string(NAME) + " was looked for in:\n", 0), 0u) << report;
    // The two spaces before and the " (" after tie the match to a whole entry; a bare "." would
    // match the dot in the file name.
    for (const std::string& directory : {std::string("."), Dir(VARIABLE), Dir(INSTALLED)})
        EXPECT_NE(report.find("  " + directory + " ("), std::string::npos) << directory << "\n" << report;
    EXPECT_NE(report.find(platform::DATA_DIRECTORY_VARIABLE), std::string::npos) << report;

    unsetenv(platform::DATA_DIRECTORY_VARIABLE);
    report = Report();
    EXPECT_EQ(report.find(Dir(VARIABLE)), std::string::npos) << report;
    EXPECT_NE(report.find("ZEMBROOK_DATA is not set"), std::string::npos) << report;

    setenv(platform::DATA_DIRECTORY_VARIABLE, std::string(platform::DATA_PATH_SIZE, 'd').c_str(), 1);
    report = Report();
    EXPECT_NE(report.find("ZEMBROOK_DATA is empty or too long, not used"), std::string::npos) << report;
    EXPECT_LT(report.size(), 500u);
}

}  // namespace
