#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.hpp"
#include "engine/scene/object.hpp"

namespace thornveil {

/// Layers of fog, one for each child, with a clear patch that follows the hero.
class FogVFX : public Component {
public:
    /// One layer.
    struct Data_vfx {
        explicit Data_vfx(Object& layer);
        void SetSize(Vec2 scale);

        /// Whether two rectangles, given by centre and size, overlap; touching is not overlapping.
        static bool Coincide(Vec2 pointA, Vec2 sizeA, Vec2 pointB, Vec2 sizeB);

        Vec2 _vectorSize{0};  ///< In units.
        std::shared_ptr<Material> _material;
        Ref<Object> transform;
    };

    /// The sizes, in units, of a layer's and of the patch's picture at scale 1.
    static inline const Vec2 fogSize{5, 5};
    static inline const Vec2 maskSize{2.56f, 2.56f};

    std::vector<Data_vfx> _vfxs;
    Ref<Object> target;  ///< The clear patch. Its sprite is the mask.

    void Start() override;

private:
    Routine FollowHero();
    void PlaceMask();
};

}  // namespace thornveil
