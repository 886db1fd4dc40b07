#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "motion/timeline.hpp"
#include "source_line.hpp"

namespace thornveil::bake {

/// The poses and clips of one fighter. A pose is looked up only when a clip is made, so a shared clip is played over
/// the poses of the fighter that uses it.
class ClipBook {
public:
    /// Reads every "*.clips" of a folder, and of the folders beside it that they `use`.
    void ReadFolder(const std::filesystem::path& folder);

    /// Takes in the definitions of one folder. They replace earlier ones of the same name.
    void Read(const std::vector<SourceLine>& lines);

    std::vector<Timeline> Timelines() const;

private:
    /// The rest of the line that opens a definition, and the lines under it.
    using Definition = std::vector<SourceLine>;
    using Definitions = std::map<std::string, Definition>;

    Timeline MakeTimeline(const std::string& name, Definition lines) const;
    void ReadEntry(SourceLine& line, float time, Timeline& timeline) const;
    void Apply(const std::string& word, SourceLine& line, Controls& controls, int depth) const;

    Definitions poses_;
    Definitions clips_;
    std::vector<std::filesystem::path> folders_;
};

}  // namespace thornveil::bake
