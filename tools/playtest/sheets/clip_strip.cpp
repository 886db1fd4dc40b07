/*
 * Draws one clip as a strip: a header with a timeline, and under it a grid of frames. The clip is
 * gone through twice. A ClipSurvey first measures how much room and how many frames it needs; then
 * the studio is rewound and played forward from one chosen moment to the next. Each frame's red
 * path and event captions belong to the stretch since the frame before it.
 */
#include "playtest/sheets/clip_strip.hpp"

#include <fmt/core.h>

#include "playtest/sheets/clip_survey.hpp"

namespace thornveil::playtest {
namespace {

constexpr float kPixelsPerUnit = 100;  // A little larger than the game shows it at 720 lines.
constexpr float kBodyMargin = 0.3f;    // Units of flesh, hat and cloth around the bones.
constexpr float kHeadroom = 0.25f;     // Units more at the top, for horns and crests.
constexpr float kBelowFloor = 0.3f;    // Units, for the captions.
constexpr float kLongTravel = 5;       // Units of motion from which a clip gets more frames.
constexpr int kFewFrames = 5;
constexpr int kManyFrames = 10;
constexpr int kHeaderHeight = 44;
constexpr float kTimelineLeft = 560;
constexpr float kTimelineRight = kSheetWidth - 60;
// 240 / 60 = 4, so every fourth sample gets a dot.
constexpr size_t kSamplesPerDot = ClipSurvey::kSamplesPerSecond / 60;

constexpr Color kPaper = Color::FromHex(0xe8e2cf);
constexpr Color kRed = Color::FromHex(0xd0241c);
constexpr Color kGold = Color::FromHex(0xffaa00);

void DrawHeader(Page& strip, const Clip& clip, const std::vector<float>& moments) {
    const float nameEnd = strip.Text({10, 31}, clip.name, 26, kPaper);
    strip.Text({nameEnd + 16, 31}, fmt::format("{:.2f} s{}", clip.length, clip.loop ? ", loops" : ""), 20, kMist);

    const auto at = [&](float time, float y) {
        // In a 2 s clip an event at 0.5 s lands at 560 + 1180 * 0.25 = 855. The lower bound keeps
        // a clip of no length from dividing by zero.
        return Vec2(Lerp(kTimelineLeft, kTimelineRight, time / std::max(clip.length, 1e-3f)), y);
    };
    strip.Line(at(0, 33), at(clip.length, 33), 2, kMist);
    for (const float time : moments) strip.Line(at(time, 33), at(time, 33), 8, kMist);
    float freeFrom = 0;
    for (const ClipEvent& event : clip.events) {
        strip.Line(at(event.time, 8), at(event.time, 39), 2, kGold);
        // A label moves right when the one before it still takes up its place; the tick itself
        // stays at the true time.
        const float x = std::max(at(event.time, 0).x, freeFrom) + 5;
        freeFrom = strip.Text({x, 23}, std::to_string(event.id), 19, kGold);
    }
}

/// The whole path is faint. The part since the frame before is red, with a dot for each frame that the game would show.
void DrawTipPath(Page& frame, const Studio& studio, const ClipSurvey& survey, float since, float time) {
    const auto& samples = survey.Samples();
    for (size_t i = 1; i < samples.size(); ++i) {
        const Vec2 to = studio.ToPixel(samples[i].tip);
        // Open at the start and closed at the end, so a sample on the border of two frames is red
        // in just one.
        const bool fresh = samples[i].time > since && samples[i].time <= time;
        frame.Line(studio.ToPixel(samples[i - 1].tip), to, fresh ? 1.5f : 1, fresh ? kRed : kInk.WithAlpha(0.15f));
        if (fresh && i % kSamplesPerDot == 0) frame.Line(to, to, 4, kRed);
    }
}

void DrawCaption(Page& frame, const Clip& clip, float since, float time) {
    const auto bottom = static_cast<float>(frame.Height());
    const float share = clip.length > 0 ? time / clip.length : 0;
    frame.Text({5, bottom - 5}, fmt::format("{:.3f} s  {:.0f}%", time, share * 100), 16, kInk);
    float x = 5;
    for (const ClipEvent& event : clip.events) {
        // The first frame comes with a since of -1, which lets in an event at time 0.
        if (event.time <= since || event.time > time) continue;
        x = frame.Text({x, 20}, fmt::format("event {}  ", event.id), 18, kRed);
    }
    frame.Line({0, 0}, {0, bottom}, 1, kInk.WithAlpha(0.4f));
}

}  // namespace

Page DrawClipStrip(Studio& studio, const Clip& clip) {
    const ClipSurvey survey(studio.GetRig(), clip);
    Rect area = survey.Bounds().Grown(kBodyMargin);
    area.max.y += kHeadroom;
    area.min.y = std::min(area.min.y, -kBelowFloor);

    // An area 2.4 units wide takes 240 pixels, so 7 columns fit in 1800. One wider than the sheet
    // still gets a column.
    const int columns = std::max(1, static_cast<int>(kSheetWidth / (area.Size().x * kPixelsPerUnit)));
    const int wanted = survey.Travel() > kLongTravel ? kManyFrames : kFewFrames;
    // Rounds up to full rows: in 7 columns, 5 wanted frames become one row of 7, and 10 become two
    // rows, 14 in all.
    const int rows = (wanted + columns - 1) / columns;
    const glm::ivec2 cell{kSheetWidth / columns, area.Size().y * kPixelsPerUnit};
    studio.Aim(area.Centre(), cell, kPixelsPerUnit);

    const auto moments = survey.ChooseMoments(static_cast<size_t>(rows) * columns);
    Page strip(kSheetWidth, kHeaderHeight + rows * cell.y, kInk);
    DrawHeader(strip, clip, moments);
    // The survey has left the rig in the clip's last pose, and PlayTo can only go forward.
    studio.Rewind(clip);
    float since = -1;
    for (int i = 0; i < rows * columns; ++i) {
        const float time = moments[i];
        studio.PlayTo(clip, time);
        Page frame = studio.Shoot();
        DrawTipPath(frame, studio, survey, since, time);
        DrawCaption(frame, clip, since, time);
        strip.Paste(frame, i % columns * cell.x, kHeaderHeight + i / columns * cell.y);
        since = time;
    }
    return strip;
}

}  // namespace thornveil::playtest
