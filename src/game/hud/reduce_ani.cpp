/*
 * Places a chip over the lost stretch of a bar, then lets one routine run the flash, the pause and
 * the fading drift before it destroys the object.
 */
#include "game/hud/reduce_ani.hpp"

#include "engine/scene/engine.hpp"

namespace thornveil {

namespace {

constexpr float kLongestLifeSeconds = 5;
constexpr float kFlashHeights = 5;

}  // namespace

void FitBorders(Object& picture, float height) {
    Image& image = picture.Require<Image>();
    // A sprite 60 pixels high on a gauge 30 high gets a multiplier of 2.
    if (image.sprite) image.pixelsPerUnitMultiplier = image.sprite.PixelSize().y / height;
}

void ReduceAni::Initialization(Vec3 position, float height, float width, bool up, float time) {
    Destroy(Owner(), kLongestLifeSeconds);
    FitBorders(_image_Base->Owner(), height);
    FitBorders(_image_SubMask->Owner(), height);

    UiRect& base = _image_Base->Rectangle();
    base.SetWorldPosition(position);
    // A wound 100 wide on a bar 30 high makes a chip 130 long, moved 15 to the left; the flash is
    // set 15 in to make up for that.
    base.anchoredPosition.x -= height / 2;
    base.sizeDelta = {height + width, height};
    _image_Sprite->Rectangle().anchoredPosition = {height / 2, 0};
    StartRoutine(Drop(height * kFlashHeights, up, time));
}

Routine ReduceAni::Drop(float flashHeight, bool up, float time) {
    for (float& flash = _image_Sprite->Rectangle().sizeDelta.y; flash != flashHeight; co_await NextFrame()) {
        flash = MoveTowards(flash, flashHeight, flashHeight * Time().DeltaTime() / aniTime);
    }
    _image_Blood->color = color;
    co_await Seconds(watiTime);

    for (float k = 1; k > 0; co_await NextFrame()) {
        const float fade = Time().DeltaTime() / time;
        // Each frame takes its share of `time`, so `k` falls from 1 to 0 in that many seconds.
        k -= fade;
        _image_Base->Rectangle().anchoredPosition += Vec2(up ? 1 : -1) * speed * Time().DeltaTime();
        _image_Blood->color.a -= fade;
        _image_Sprite->color.a -= fade;
    }
    Destroy(Owner());
}

}  // namespace thornveil
