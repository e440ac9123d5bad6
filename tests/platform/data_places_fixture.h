// A test fixture with the three data places as empty scratch directories:
// the current directory, the directory ZEMBROOK_DATA names and the installed
// data directory. The test starts in the first; afterwards the working
// directory, the variable and the installed directory are as before and the
// scratch directories are gone.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "platform/data_files.h"
#include "tests/support/test_support.h"

class DataPlacesTest : public testing::Test {
protected:
    enum Place { CURRENT, VARIABLE, INSTALLED };

    void SetUp() override {
        namespace fs = std::filesystem;
        previousDir_ = fs::current_path();
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("places_") + info->test_suite_name() + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        root_ = previousDir_ / name;
        fs::remove_all(root_);
        for (Place place : {CURRENT, VARIABLE, INSTALLED}) fs::create_directories(Dir(place));
        fs::current_path(Dir(CURRENT));
        setenv(platform::DATA_DIRECTORY_VARIABLE, Dir(VARIABLE).c_str(), 1);
        platform::SetInstalledDataDirectoryForTest(Dir(INSTALLED).c_str());
    }

    void TearDown() override {
        std::filesystem::current_path(previousDir_);
        unsetenv(platform::DATA_DIRECTORY_VARIABLE);
        platform::SetInstalledDataDirectoryForTest(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    std::string Dir(Place place) const {
        static const char* const names[] = {"current", "variable", "installed"};
        return (root_ / names[place]).string();
    }
    std::string PathIn(Place place, const std::string& name) const { return Dir(place) + "/" + name; }

    void WriteIn(Place place, const std::string& name, const std::string& bytes) const {
        WriteFile(PathIn(place, name), bytes);
    }
    std::string ReadIn(Place place, const std::string& name) const { return ReadFile(PathIn(place, name)); }
    // True for any entry of that name, a dangling link included.
    bool ExistsIn(Place place, const std::string& name) const {
        std::error_code ignored;
        return std::filesystem::exists(std::filesystem::symlink_status(PathIn(place, name), ignored));
    }
    // Names of the directory's entries, sorted, one a line.
    std::string Listing(Place place) const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Dir(place)))
            names.insert(entry.path().filename().string());
        std::string text;
        for (const std::string& entryName : names) text += entryName + "\n";
        return text;
    }

private:
    std::filesystem::path previousDir_;
    std::filesystem::path root_;
};
