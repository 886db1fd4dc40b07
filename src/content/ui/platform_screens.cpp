#include "content/ui/platform_screens.hpp"

#include "content/ui/kit.hpp"
#include "engine/scene/template.hpp"
#include "platform/local/advert_placeholder.hpp"
#include "platform/local/drawn_toast.hpp"
#include "platform/platform.hpp"

namespace thornveil {

namespace {

using namespace kit;

constexpr int kAdvertOrder = 900;
constexpr int kToastOrder = 1000;

void BuildAdvertPlaceholder(Object& root) {
    PlaceObject(root, Fill());
    root.Add<Canvas>().sortingOrder = kAdvertOrder;
    auto& advert = root.Add<AdvertPlaceholder>();
    // Fully opaque, so that nothing of the game shows around the poster.
    Veil(root, "Backdrop", 1);

    Object& poster = Panel(root, "Poster", At(kCentre, {0, 0}, {1000, 560}));
    poster.Add<Button>().onClick.Subscribe(advert, [&advert] { advert.clicked.Raise(); });
    Heading(poster, "An advert would play here");
    Object& ring = Brush(poster, "ring", At(kCentre, {0, -6}, Vec2(190)), kGold).Owner();
    advert.countdown = RefTo(Label(ring, "", Fill(), 96));
    Label(poster, "This is a placeholder. Nothing is fetched or sent.", At(kBottom, {0, 104}, {0, 0}), 34, kMist);

    // Skip and Close share this corner, so only one should be active at a time; Skip is first.
    // Either one calls Leave.
    const Place corner = At(kTopRight, {-30, -24}, {320, kTouchSize});
    advert.skipButton = RefTo(TextButton(root, "Skip", "fast", corner, [&advert] { advert.Leave(); }).Owner());
    advert.closeButton = RefTo(TextButton(root, "Close", "close", corner, [&advert] { advert.Leave(); }).Owner());
    advert.closeButton->SetActive(false);
}

}  // namespace

void BuildToast() {
    // Also makes a second call harmless, since the first one registers its toast below.
    if (Platform::Current().toast) return;
    Object& canvas = NewScreenCanvas("Toast", kToastOrder).Owner();
    canvas.keptAcrossScenes = true;

    auto& toast = canvas.Add<DrawnToast>();
    toast.plate = RefTo(Brush(canvas, "patch", At(kBottom, {0, 84}, {0, 96}), kPaper).Rectangle());
    // Starts fully transparent, with its object still active.
    toast.plate->tint.a = 0;
    toast.label = RefTo(Label(toast.plate->Owner(), "", Fill(), 38, kInk));
    toast.label->richText = false;  // a message may name a file, and a name is no markup
    Platform::Current().toast = RefTo(toast);
}

void AddAdvertPlaceholderTemplate() {
    AddTemplate(AdvertPlaceholder::kTemplate, BuildAdvertPlaceholder);
}

}  // namespace thornveil
