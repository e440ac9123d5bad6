// The message names: the list of messages a language file must supply is
// exactly the named messages, so that a message the program comes to use
// cannot be left out of the start-up check.
#include "core/messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// The numbers of the names in core/messages.h, in the order it gives them.
std::vector<int> NumbersOfTheNames() {
    std::ifstream header(std::string(ZEMBROOK_SOURCE_DIR) + "/core/messages.h");
    static const std::regex name(R"(^\s*MSG_[A-Z0-9_]+ = (\d+),)");
    std::vector<int> numbers;
    std::smatch match;
    for (std::string line; std::getline(header, line);)
        if (std::regex_search(line, match, name)) numbers.push_back(std::stoi(match[1]));
    return numbers;
}

TEST(MessageNames, TheRequiredMessagesAreEveryNamedMessageOnce) {
    const std::vector<int> named = NumbersOfTheNames();
    ASSERT_FALSE(named.empty());
    EXPECT_EQ(named.front(), MSG_NONE);
    EXPECT_TRUE(std::is_sorted(named.begin(), named.end())) << "the names go in the order of their numbers";
    const std::set<int> required(std::begin(REQUIRED_MESSAGES), std::end(REQUIRED_MESSAGES));
    std::set<int> seen;
    for (size_t i = 1; i < named.size(); i++) {
        EXPECT_TRUE(required.count(named[i])) << "message " << named[i] << " is not in REQUIRED_MESSAGES";
        EXPECT_TRUE(seen.insert(named[i]).second) << "message " << named[i] << " has two names";
    }
    EXPECT_EQ(seen.size(), required.size());
}

}  // namespace
