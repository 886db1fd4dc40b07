/*
 * Turns code addresses and type records into text that a person can read. `CaptureTrace` gathers
 * the return addresses of the calling thread and has `Describe` name each one.
 */
#include "engine/core/fault.hpp"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <fmt/core.h>

namespace thornveil {

namespace {

std::string Describe(void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0) return fmt::format("{}", address);
    if (info.dli_sname == nullptr) {
        // Without a symbol, the offset from the load address still finds the place, wherever the
        // library was loaded.
        return fmt::format("{}+{:#x}", info.dli_fname,
                           static_cast<char*>(address) - static_cast<char*>(info.dli_fbase));
    }
    // The demangler allocates with malloc, hence `std::free`. It gives null for a name that is not
    // mangled, such as a C function's, which is then used as it is.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : info.dli_sname;
}

}  // namespace

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    std::string name = full ? full.get() : type.name();
    for (const std::string_view scope : {"thornveil::", "(anonymous namespace)::"}) {
        for (auto at = name.find(scope); at != std::string::npos; at = name.find(scope, at))
            name.erase(at, scope.size());
    }
    return name;
}

std::string CaptureTrace() {
    std::array<void*, 20> frames{};
    const int count = backtrace(frames.data(), frames.size());
    std::string trace;
    // Entry 0 is this function itself, so at most 19 lines come out.
    for (int i = 1; i < count; ++i) trace += fmt::format("{}  at {}", i > 1 ? "\n" : "", Describe(frames[i]));
    return trace;
}

}  // namespace thornveil
