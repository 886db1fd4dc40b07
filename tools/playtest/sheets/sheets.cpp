/*
 * Draws fighters to PNG files and reports on them. RunSheets starts an engine and takes the
 * fighters one at a time. DrawFighter gives each a Studio, draws the turn-around, and sends the
 * matching clips through the floor probe and DrawClipStrip to a SheetWriter, which packs the
 * strips into files. They share one report, whose entries must exist before DrawFighter runs: it
 * appends to them, compares with them and lets the writer hold a reference to one.
 */
#include <fnmatch.h>

#include <array>
#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/app/offscreen_surface.hpp"
#include "engine/scene/resources.hpp"
#include "playtest/commands.hpp"
#include "playtest/sheets/clip_strip.hpp"
#include "playtest/sheets/clip_survey.hpp"
#include "playtest/sheets/floor_probe.hpp"

namespace thornveil::playtest {
namespace {

namespace fs = std::filesystem;

constexpr int kTallestSheet = 1400;  // Pixels.

/// Headings of the turn-around: as the game shows the fighter, then round by the front to the back.
constexpr std::array<float, 6> kHeadings{90, 135, 180, 225, 270, 0};
constexpr int kTurnaroundColumns = 3;
constexpr int kTurnaroundCell = kSheetWidth / kTurnaroundColumns;
constexpr float kTurnaroundMargin = 0.35f;  // Units.

// The set puts the names in order, as a directory is listed in no fixed one. A folder without a
// model is passed over.
std::set<std::string> BakedFighters() {
    std::set<std::string> names;
    for (const auto& folder : fs::directory_iterator(Resources::FilePath("fighters"))) {
        if (fs::exists(folder.path() / "model.glb")) names.insert(folder.path().filename());
    }
    return names;
}

Page DrawTurnaround(Studio& studio) {
    const Model& model = *studio.GetRig().GetModel();
    // A model without an Idle clip is posed with this empty one.
    const Clip rest;
    const Clip* idle = model.FindClip("Idle");
    const Clip& stance = idle ? *idle : rest;

    Page page(kSheetWidth, static_cast<int>(kHeadings.size()) / kTurnaroundColumns * kTurnaroundCell, kMist);
    // Measured once, before turning, so that all views share a scale: a stance 2 by 2.4 units is
    // drawn at 600 / 2.4 = 250 pixels per unit. The centre is found anew for each heading.
    const Vec2 size = ClipSurvey(studio.GetRig(), stance).Bounds().Grown(kTurnaroundMargin).Size();
    for (int i = 0; i < std::ssize(kHeadings); ++i) {
        studio.Turn(kHeadings[i]);
        const Vec2 centre = ClipSurvey(studio.GetRig(), stance).Bounds().Centre() + Vec2(0, kTurnaroundMargin / 2);
        studio.Aim(centre, glm::ivec2(kTurnaroundCell), kTurnaroundCell / std::max(size.x, size.y));
        // The survey has moved the rig, so the stance is shown again and left to settle before the
        // shot.
        studio.Rewind(stance);
        page.Paste(studio.Shoot(), i % kTurnaroundColumns * kTurnaroundCell, i / kTurnaroundColumns * kTurnaroundCell);
    }
    // The same studio draws the clip strips next, and they need the view that it started with.
    studio.Turn(Studio::kFacingRight);
    return page;
}

/// Stacks clip strips, and starts a new file when one is full.
class SheetWriter {
public:
    SheetWriter(std::string stem, Report& files) : stem_(std::move(stem)), files_(files) {}

    void Add(const std::string& clip, Page strip) {
        // Three strips of 600 make two sheets, since 1800 would pass 1400. A strip taller than the
        // limit gets a sheet of its own.
        if (height_ + strip.Height() > kTallestSheet) Flush();
        height_ += strip.Height();
        clips_.push_back(clip);
        strips_.push_back(std::move(strip));
    }

    // Has to be called after the last Add, since nothing else writes the strips still waiting.
    // With none waiting it makes no file.
    void Flush() {
        if (strips_.empty()) return;
        Page sheet(kSheetWidth, std::exchange(height_, 0), kInk);
        int top = 0;
        for (const Page& strip : std::exchange(strips_, {})) {
            sheet.Paste(strip, 0, top);
            top += strip.Height();
        }
        const std::string file = fmt::format("{}_{:02}.png", stem_, ++count_);
        sheet.Save(file);
        files_[file] = std::exchange(clips_, {});
    }

private:
    std::string stem_;
    Report& files_;
    std::vector<Page> strips_;
    std::vector<std::string> clips_;
    int height_ = 0;
    int count_ = 0;
};

void DrawFighter(OffscreenSurface& surface, const std::string& fighter, const Arguments& arguments, Report& report) {
    Studio studio(surface, Resources::Load<Model>("fighters/" + fighter + "/model"));
    const std::string stem = fs::path(arguments.Text("DIR")) / fighter;
    if (!arguments.Has("--clip")) {
        DrawTurnaround(studio).Save(stem + "_turnaround.png");
        report["turnarounds"].push_back(stem + "_turnaround.png");
    }

    SheetWriter writer(stem, report["sheets"]);
    const FloorProbe probe(*studio.GetRig().GetModel());
    for (const Clip& clip : studio.GetRig().GetModel()->clips) {
        // fnmatch answers 0 for a match. The flag also allows patterns such as @(Idle|Walk).
        if (fnmatch(arguments.Text("--clip", "*").c_str(), clip.name.c_str(), FNM_EXTMATCH) != 0) continue;
        const FloorProbe::Depth depth = probe.Deepest(studio.GetRig(), clip);
        if (depth.units > 0)
            report["below_floor"][fighter + "/" + clip.name] = {{"units", depth.units}, {"bone", depth.bone}};
        // The worst over all fighters so far, while below_floor lists just the clips that sink.
        report["deepest_below_floor"] = std::max(report["deepest_below_floor"].get<float>(), depth.units);
        writer.Add(clip.name, DrawClipStrip(studio, clip));
    }
    writer.Flush();
}

}  // namespace

Report RunSheets(const Arguments& arguments) {
    int errors = 0;
    const Subscription echo = Log::EchoToStderr();
    // Subscribed before the engine exists, so that errors from its start are counted too.
    const Subscription count = Log::Stream().Subscribe([&](const LogEntry& entry) { errors += entry.IsError(); });
    Engine engine({});
    OffscreenSurface surface(1, 1);

    fs::create_directories(arguments.Text("DIR"));
    Report report{{"turnarounds", Report::array()},
                  {"sheets", Report::object()},
                  {"deepest_below_floor", 0.0f},
                  {"below_floor", Report::object()}};
    for (const auto& fighter : arguments.Has("--fighter") ? std::set{arguments.Text("--fighter")} : BakedFighters()) {
        DrawFighter(surface, fighter, arguments, report);
    }
    // Without a pattern, an empty result is accepted.
    if (arguments.Has("--clip") && report["sheets"].empty()) throw std::runtime_error("no clip matches the pattern");
    report["errors"] = errors;
    return report;
}

}  // namespace thornveil::playtest
