#pragma once

#include <string_view>

#include "engine/core/math.hpp"
#include "engine/render/picture.hpp"

namespace thornveil::playtest {

/// An opaque picture to paste into and annotate. Positions are pixels from the top left; what falls outside is dropped.
class Page {
public:
    Page(int width, int height, Color paper);
    explicit Page(Picture picture) : picture_(std::move(picture)) {}

    int Width() const { return picture_.width; }
    int Height() const { return picture_.height; }

    void Paste(const Page& other, int left, int top);
    /// With round ends, so a line of no length is a dot.
    void Line(Vec2 from, Vec2 to, float thickness, Color color);
    /// `pen` is the left end of the baseline. Answers the x at which the text ends.
    float Text(Vec2 pen, std::string_view text, int size, Color color);

    void Save(const std::string& file) const { picture_.SavePng(file); }

private:
    void Blend(int x, int y, Color color, float coverage);

    Picture picture_;
};

}  // namespace thornveil::playtest
