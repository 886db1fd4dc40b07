/*
 * Checks that the lookups which must succeed return the very object or component wanted, and
 * otherwise throw a fault with an exact message. A chain of three objects with one marker at its
 * end serves both tests. The misses are a table of calls and messages, run in one loop.
 */
#include <functional>

#include "engine/audio/audio_source.hpp"
#include "engine/core/fault.hpp"
#include "support/engine_test.hpp"

namespace thornveil {
namespace {

struct Marker : Component {};

/// "Canvas", with "Panel" below it and "Title" below that; the marker is on the title only.
struct Lookup : EngineTest {
    // Each object is the parent of the next, so the members must stay in this order.
    Object& canvas = NewObject("Canvas");
    Object& panel = NewObject("Panel", canvas);
    Object& title = NewObject("Title", panel);
    Marker& marker = title.Add<Marker>();
};

TEST_F(Lookup, RequireAnswersWhatTheLookupsFind) {
    EXPECT_EQ(&title.Require<Marker>(), &marker);
    EXPECT_EQ(&canvas.RequireInChildren<Marker>(), &marker);
    EXPECT_EQ(&canvas.RequireChild("Title"), &title);
    EXPECT_EQ(&RequireObject("Panel"), &panel);
}

TEST_F(Lookup, AMissIsAFaultNamingTheObjectAndWhatIsMissing) {
    // The object exists but is inactive, which RequireObject must treat as absent.
    NewObject("Hidden").SetActive(false);
    const struct {
        std::function<void()> lookup;
        const char* message;
    } misses[] = {
        {[&] { panel.Require<Marker>(); }, R"("Canvas/Panel" has no Marker)"},
        {[&] { title.Require<AudioSource>(); }, R"("Canvas/Panel/Title" has no AudioSource)"},
        {[&] { panel.RequireInChildren<AudioSource>(); }, R"("Canvas/Panel" has no AudioSource on it or below it)"},
        {[&] { title.RequireChild("Panel"); }, R"("Canvas/Panel/Title" has no child "Panel")"},
        {[&] { RequireObject("Hidden"); }, R"(There is no active object "Hidden")"},
    };
    for (const auto& [lookup, message] : misses) {
        try {
            lookup();
            // Reached only when the lookup returns; without it, a lookup that never throws would
            // pass.
            ADD_FAILURE() << "no fault for: " << message;
        } catch (const Fault& fault) {
            EXPECT_STREQ(fault.what(), message);
        }
    }
}

}  // namespace
}  // namespace thornveil
