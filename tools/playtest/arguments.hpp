#pragma once

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace thornveil::playtest {

/// A command line that does not fit the command.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words after a command's name, checked against its usage line, such as "DIR --bot B [--size WxH] [--heal]":
/// capitals stand for values, and brackets mark what may be left out. Faults throw UsageError.
class Arguments {
public:
    Arguments(std::string_view usage, const std::vector<std::string>& words);

    /// `name` is written as in the usage line: "DIR" or "--bot".
    bool Has(const std::string& name) const { return values_.contains(name); }
    std::string Text(const std::string& name, const std::string& fallback = {}) const;
    int Integer(const std::string& name, int fallback = 0) const;
    double Number(const std::string& name, double fallback = 0) const;
    /// A size in pixels, written like 1280x720.
    std::array<int, 2> Size(const std::string& name, const std::string& fallback) const;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace thornveil::playtest
