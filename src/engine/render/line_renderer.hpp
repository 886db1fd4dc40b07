#pragma once

#include <vector>

#include "engine/render/renderer.hpp"

namespace thornveil {

/// A flat band through points in the world, facing the camera. Its shader gets u along it and v across it.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> positions;
    float width = 0.1f;
    Color color = kWhite;

protected:
    bool Submit(DrawList& list) override;
};

}  // namespace thornveil
