#include "platform/platform.hpp"

#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

#include "engine/scene/engine.hpp"
#include "platform/local/local_advert_kit.hpp"
#include "platform/local/local_gate_kits.hpp"

namespace thornveil {

namespace {

std::locale UserLocale() {
    // Constructing a named locale throws when the system does not have it, and that must not keep
    // the time from being written.
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {
        return std::locale::classic();  // The environment names one that is not installed.
    }
}

}  // namespace

Platform::Platform()
    : adverts(std::make_unique<LocalAdvertKit>()),
      login(std::make_unique<LocalLoginKit>()),
      ageCheck(std::make_unique<LocalAgeCheckKit>()) {}

Platform& Platform::Current() {
    return RunState<Platform>();
}

std::string LocalTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the struct above, where plain localtime would return a buffer shared by the whole
    // process.
    localtime_r(&now, &local);

    std::ostringstream text;
    text.imbue(UserLocale());
    text << std::put_time(&local, "%x %X");
    return text.str();
}

}  // namespace thornveil
