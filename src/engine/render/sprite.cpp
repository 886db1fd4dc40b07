/*
 * Makes sprites that cover a whole texture, loaded or given.
 */
#include "engine/render/sprite.hpp"

#include "engine/scene/resources.hpp"

namespace thornveil {

Sprite Sprite::FromFile(std::string_view path) {
    return Whole(Resources::Load<Texture>(path));
}

Sprite Sprite::Whole(std::shared_ptr<const Texture> texture) {
    // Measured first, because the next line moves `texture` away.
    const Rect whole{Vec2(0), texture->Size()};
    return {.texture = std::move(texture), .rect = whole};
}

}  // namespace thornveil
