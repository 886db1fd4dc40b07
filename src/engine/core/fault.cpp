#include "engine/core/fault.hpp"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

#include <fmt/core.h>

namespace thornveil {

namespace {

std::string Describe(void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0) return fmt::format("{}", address);
    if (info.dli_sname == nullptr) {
        return fmt::format("{}+{:#x}", info.dli_fname,
                           static_cast<char*>(address) - static_cast<char*>(info.dli_fbase));
    }
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : info.dli_sname;
}

}  // namespace

std::string CaptureTrace() {
    std::array<void*, 20> frames{};
    const int count = backtrace(frames.data(), frames.size());
    std::string trace;
    for (int i = 1; i < count; ++i) trace += fmt::format("{}  at {}", i > 1 ? "\n" : "", Describe(frames[i]));
    return trace;
}

}  // namespace thornveil
