#pragma once

#include <functional>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"

/// What every screen is made from: ink, paper and gold, and the controls drawn in them.
namespace thornveil::kit {

inline constexpr Color kInk = Color::FromHex(0x0b0f18);
inline constexpr Color kSlate = Color::FromHex(0x33475d);
inline constexpr Color kMist = Color::FromHex(0xb9ccd0);
inline constexpr Color kPaper = Color::FromHex(0xe8e2cf);
inline constexpr Color kCyan = Color::FromHex(0x2ad4ff);
inline constexpr Color kRed = Color::FromHex(0xb8322c);
inline constexpr Color kGold = Color::FromHex(0xffaa00);

/// The least that a finger can be asked to hit, in canvas units.
inline constexpr float kTouchSize = 120;

// Points of a rectangle.
inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline const Vec2 kLeft{0, 0.5f}, kCentre{0.5f}, kRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

/// Where a rectangle goes in its parent.
struct Place {
    Vec2 anchorMin, anchorMax, pivot, position, size;
};
/// Its own `point` goes `offset` away from the same point of the parent.
inline Place At(Vec2 point, Vec2 offset, Vec2 size) {
    return {point, point, point, offset, size};
}
/// Its middle goes `offset` away from that point of the parent.
inline Place Around(Vec2 point, Vec2 offset, Vec2 size) {
    return {point, point, kCentre, offset, size};
}
/// It covers the parent, but for a margin on each side.
inline Place Fill(Vec2 margin = Vec2(0)) {
    return {Vec2(0), Vec2(1), kCentre, Vec2(0), -2.0f * margin};
}

/// A picture of assets/art/ui/ with its slices, such as "panel" or "icons/menu".
Sprite Art(std::string_view name);

/// Gives an object a rectangle, as the root of a template needs.
UiRect& PlaceObject(Object& object, const Place& place);
UiRect& Box(Object& parent, std::string name, const Place& place);
Image& Brush(Object& parent, std::string_view art, const Place& place, Color color = kWhite);
Image& Icon(Object& parent, std::string_view icon, const Place& place, Color color = kPaper);
Text& Label(Object& parent, std::string text, const Place& place, float size, Color color = kPaper,
            Vec2 alignment = kCentre);
/// Text that wraps, from the top left.
Text& Paragraph(Object& parent, std::string text, const Place& place, float size, Color color = kPaper);

/// A block of ink that presses do not pass.
Object& Panel(Object& parent, std::string name, const Place& place);
/// Darkens and blocks the whole parent, for a panel that must be answered.
Object& Veil(Object& parent, std::string name, float opacity = 0.55f);
/// A title over a hairline, at the top of a panel.
Text& Heading(Object& panel, std::string title);

using Action = std::function<void()>;
/// An ink sweep with a caption and, if one is named, an icon. The object is named after the caption.
Button& TextButton(Object& parent, const std::string& caption, std::string_view icon, const Place& place, Action click);
/// Turns a text button's caption and icon gold, to mark the one that leads on.
Button& Gilded(Button& button);
/// A brushed ring around an icon.
Button& RoundButton(Object& parent, std::string name, std::string_view icon, const Place& place, Action click);
/// These two are rows with their icon and caption at the left.
Slider& SliderRow(Object& parent, const std::string& caption, std::string_view icon, const Place& place);
Toggle& ToggleRow(Object& parent, const std::string& caption, std::string_view icon, const Place& place);
InputField& Field(Object& parent, std::string name, std::string hint, const Place& place);
/// Its `content` is as wide as it is, and hangs from its top; whoever fills it sets the height.
ScrollView& Scroller(Object& parent, std::string name, const Place& place);

}  // namespace thornveil::kit
