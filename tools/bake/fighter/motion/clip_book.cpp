/*
 * Reads poses and clips from text and turns each clip into a timeline of keys. ReadFolder gathers
 * a folder's lines, after reading the folders that it uses, and Read files them under their
 * definitions. Timelines then plays every clip's lines in order, looking poses up by name, so all
 * folders must have been read by then.
 */
#include "motion/clip_book.hpp"

#include <algorithm>
#include <set>

namespace thornveil::bake {
namespace {

// Ends the recursion of a pose that contains itself, directly or through others.
constexpr int kDeepestPose = 32;

// A set, because a directory is listed in no particular order and the lines should be read in the
// same one each time.
std::set<std::filesystem::path> ClipFiles(const std::filesystem::path& folder) {
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".clips") files.insert(entry.path());
    }
    return files;
}

/// The key at a time, which starts as a copy of the pose before it.
Key& KeyAt(float time, Timeline& timeline, const SourceLine& line) {
    auto& keys = timeline.keys;
    if (keys.empty()) {
        if (time != 0.0f) line.Fail("the first key must be at time 0");
        keys.push_back({time, RestControls()});
    }
    if (time < keys.back().time) line.Fail("the keys are out of order");
    // A time that is already the last key's gives that key again, so several lines can build it.
    // Only the controls are carried over, not the easing or the slide.
    if (time > keys.back().time) keys.push_back({time, keys.back().controls});
    return keys.back();
}

// A loop ends on a copy of its first key: with a last key at 0.8 and a length of 1.0, the copy
// stands at 1.0. It takes the first key's easing along. Events are checked afterwards, so one at
// 0.9 is still inside.
void Close(Timeline& timeline, float loopSeconds, const SourceLine& heading) {
    if (timeline.loops && !timeline.keys.empty()) {
        if (loopSeconds <= timeline.Length()) heading.Fail("a loop must be longer than the time of its last key");
        timeline.keys.push_back(timeline.keys.front());
        timeline.keys.back().time = loopSeconds;
    }
    if (timeline.keys.size() < 2) heading.Fail("a clip needs at least two keys");

    for (const TimedEvent& event : timeline.events) {
        if (event.time < 0.0f || event.time > timeline.Length()) heading.Fail("an event lies outside the clip");
    }
}

}  // namespace

void ClipBook::ReadFolder(const std::filesystem::path& folder) {
    if (std::ranges::find(folders_, folder) != folders_.end()) return;
    // Noted before its files are read, so that folders that use each other do not recurse forever.
    folders_.push_back(folder);

    std::vector<SourceLine> lines;
    for (const auto& file : ClipFiles(folder)) {
        for (SourceLine& line : SourceLine::ReadFile(file)) {
            if (!line.Take("use")) {
                lines.push_back(std::move(line));
                continue;
            }
            const std::filesystem::path used = folder.parent_path() / line.Word();
            if (!std::filesystem::is_directory(used)) line.Fail("there is no folder " + used.string());
            ReadFolder(used);
        }
    }
    // The used folders have gone through Read by now, wherever their `use` stood, so this folder's
    // definitions replace theirs.
    Read(lines);
}

void ClipBook::Read(const std::vector<SourceLine>& lines) {
    // Starts empty for each folder: a name may replace one from another folder, but not appear
    // twice in its own.
    std::set<std::string> defined;
    Definition* open = nullptr;
    std::string entry;
    for (SourceLine line : lines) {
        const bool isPose = line.Take("pose");
        if (isPose || line.Take("clip")) {
            const std::string name = line.Word();
            entry = (isPose ? "pose " : "clip ") + name;
            if (!defined.insert(entry).second) line.Fail(entry + " is defined twice");
            // Entries of a map stay where they are, so the pointer holds until the next heading.
            open = &(isPose ? poses_ : clips_)[name];
            open->clear();
        }
        if (open == nullptr) line.Fail("expected 'pose' or 'clip'");
        line.SetEntry(entry);
        // The heading is stored too, without the words already taken, so a definition is never
        // empty.
        open->push_back(std::move(line));
    }
}

std::vector<Timeline> ClipBook::Timelines() const {
    std::vector<Timeline> timelines;
    for (const auto& [name, lines] : clips_) timelines.push_back(MakeTimeline(name, lines));
    return timelines;
}

// Takes a copy of the lines, since reading uses them up.
Timeline ClipBook::MakeTimeline(const std::string& name, Definition lines) const {
    SourceLine& heading = lines.front();
    Timeline timeline{name, heading.Take("loop")};
    const float loopSeconds = timeline.loops ? heading.Number() : 0.0f;
    if (!heading.AtEnd()) heading.Fail("unexpected '" + heading.Word() + "'");

    // Outlives the line: one that does not start with a number adds to the time before it.
    float time = 0.0f;
    for (SourceLine& line : lines) {
        if (line.AtNumber()) {
            time = line.Number();
            if (line.AtEnd()) KeyAt(time, timeline, line);  // A time alone holds the pose until then.
        }
        while (!line.AtEnd()) ReadEntry(line, time, timeline);
    }
    Close(timeline, loopSeconds, heading);
    return timeline;
}

void ClipBook::ReadEntry(SourceLine& line, float time, Timeline& timeline) const {
    if (line.Take("event")) {
        // Keeps the events sorted by time, and those at the same time in the order they were read.
        const auto place = std::ranges::upper_bound(timeline.events, time, {}, &TimedEvent::time);
        timeline.events.insert(place, {time, static_cast<int>(line.Number())});
        return;
    }
    Key& key = KeyAt(time, timeline, line);
    const std::string word = line.Word();
    if (const auto easing = EasingNamed(word)) {
        key.easing = *easing;
    } else if (word == "slide") {
        key.slides = true;
    } else {
        Apply(word, line, key.controls, 0);
    }
}

void ClipBook::Apply(const std::string& word, SourceLine& line, Controls& controls, int depth) const {
    if (word == "rest") {
        controls = RestControls();
        return;
    }
    // Controls are tried first, so a pose that shares a control's name is not reached.
    if (ApplyControl(word, line, controls)) return;

    const auto pose = poses_.find(word);
    if (pose == poses_.end()) line.Fail("'" + word + "' is neither a control nor a pose");
    if (depth > kDeepestPose) line.Fail("pose " + word + " is made of itself");
    // Reads a copy, as the pose may be needed again. It changes only the controls that it names,
    // so poses can be layered.
    for (SourceLine part : pose->second) {
        while (!part.AtEnd()) Apply(part.Word(), part, controls, depth + 1);
    }
}

}  // namespace thornveil::bake
