/*
 * The command line of the playtest tool. Run looks up the first word in a table, lets that command
 * parse the remaining words and prints its report as one line of JSON. The exit status is 0 for a
 * report without errors or stalls, 1 for one that has them or for an exception, and 2 for wrong
 * usage.
 */
#include <algorithm>
#include <array>
#include <iostream>

#include <nlohmann/json.hpp>

#include "playtest/commands.hpp"

namespace {

using namespace thornveil::playtest;

struct Command {
    std::string_view name;
    std::string_view usage;
    Report (*run)(const Arguments&);
};

// The usage text is handed to Arguments as well as printed, so it has to agree with the options
// that the command reads.
constexpr std::array kCommands{
    Command{"duel", "--opponent N --bot B --fights N [--fps F] [--size WxH]", RunDuel},
    Command{"listen", "--opponent N --bot B --seconds S --out FILE [--music V] [--sound V]", RunListen},
    Command{"endless", "--bot B --kills N [--heal]", RunEndless},
    Command{"shots", "DIR [--size WxH]", RunShots},
    Command{"sheets", "DIR [--fighter NAME] [--clip PATTERN]", RunSheets},
    Command{"monkey", "--minutes M", RunMonkey},
    Command{"bench", "", RunBench},
    Command{"files", "--kills N --launches N [--planted N]", RunFiles},
};

constexpr std::string_view kCommonUsage = " [--seed S]";

int Run(std::vector<std::string> words) {
    if (words.empty()) throw UsageError("no command");
    const auto command = std::ranges::find(kCommands, words.front(), &Command::name);
    if (command == kCommands.end()) throw UsageError("no command '" + words.front() + "'");
    words.erase(words.begin());

    const Report report = command->run(Arguments(std::string(command->usage).append(kCommonUsage), words));
    // Text that is not valid UTF-8 gets replacement characters, where the default handler would
    // throw and lose the report.
    std::cout << report.dump(-1, ' ', false, Report::error_handler_t::replace) << '\n';
    // A report that lacks either key counts as having none of that kind.
    return report.value("errors", 0) == 0 && report.value("stalls", 0) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run({argv + 1, argv + argc});
    } catch (const UsageError& error) {
        std::cerr << "playtest: " << error.what() << "\nusage:\n";
        for (const auto& command : kCommands) {
            std::cerr << "  playtest " << command.name << ' ' << command.usage << kCommonUsage << '\n';
        }
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
}
