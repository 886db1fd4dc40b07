/*
 * Makes the basic pieces that the screens are put together from. Calls build on one another: Box
 * creates a named child and gives it a rectangle through PlaceObject, Brush adds a picture to a
 * Box, and the rest add text, icons or backgrounds to those. They return references to what the
 * parent now holds, so callers go on adjusting it in place.
 */
#include "content/ui/kit.hpp"

#include <map>

namespace thornveil::kit {

namespace {

const std::map<std::string_view, Sprite::Border> kSlices{
    {"bar", {32, 0, 32, 0}},     {"button", {96, 0, 96, 0}},   {"frame", {40, 40, 40, 40}}, {"panel", {96, 96, 96, 96}},
    {"patch", {32, 32, 32, 32}}, {"stroke", {200, 0, 200, 0}}, {"trough", {64, 0, 64, 0}},
};

}  // namespace

// A name without an entry in kSlices, such as "icons/menu", keeps the sprite's default border.
Sprite Art(std::string_view name) {
    Sprite sprite = Sprite::FromFile("art/ui/" + std::string(name));
    if (const auto slices = kSlices.find(name); slices != kSlices.end()) sprite.border = slices->second;
    return sprite;
}

UiRect& PlaceObject(Object& object, const Place& place) {
    auto& rect = object.Add<UiRect>();
    rect.anchorMin = place.anchorMin;
    rect.anchorMax = place.anchorMax;
    rect.pivot = place.pivot;
    rect.anchoredPosition = place.position;
    rect.sizeDelta = place.size;
    return rect;
}

UiRect& Box(Object& parent, std::string name, const Place& place) {
    return PlaceObject(NewObject(std::move(name), parent), place);
}

Image& Brush(Object& parent, std::string_view art, const Place& place, Color color) {
    // The object takes the name of its picture, path and all; BuildSpeedButton finds its icon as
    // "icons/fast" that way.
    return Box(parent, std::string(art), place).Owner().Add<Image>(Art(art), color);
}

Image& Icon(Object& parent, std::string_view icon, const Place& place, Color color) {
    Image& image = Brush(parent, "icons/" + std::string(icon), place, color);
    image.keepsShape = true;
    return image;
}

Text& Label(Object& parent, std::string text, const Place& place, float size, Color color, Vec2 alignment) {
    Text& label = Box(parent, "Text", place).Owner().Add<Text>(std::move(text));
    label.fontSize = size;
    label.color = color;
    label.alignment = alignment;
    return label;
}

// Wraps at the width of its place, so that must not be zero; the height may be.
Text& Paragraph(Object& parent, std::string text, const Place& place, float size, Color color) {
    Text& paragraph = Label(parent, std::move(text), place, size, color, kTopLeft);
    paragraph.wraps = true;
    return paragraph;
}

Object& Panel(Object& parent, std::string name, const Place& place) {
    Object& panel = Box(parent, std::move(name), place).Owner();
    panel.Add<Image>(Art("panel")).blocksPointer = true;
    return panel;
}

Object& Veil(Object& parent, std::string name, float opacity) {
    Object& veil = Box(parent, std::move(name), Fill()).Owner();
    veil.Add<Image>(Sprite(), kInk.WithAlpha(opacity)).blocksPointer = true;
    return veil;
}

Text& Heading(Object& panel, std::string title) {
    // Stretches across the panel, 80 units short of each side.
    Brush(panel, "line", {kTopLeft, kTopRight, kCentre, {0, -140}, {-160, 8}}, kGold.WithAlpha(0.8f));
    return Label(panel, std::move(title), Around(kTop, {0, -92}, {0, 0}), 56);
}

}  // namespace thornveil::kit
