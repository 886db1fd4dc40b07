/*
 * Turns layout entries into sprites, points and objects for the other builders of the camp.
 * PlaceProp is the centre: it makes the object, lets Dress set up its renderer from the first cell
 * of ReadSprites, then adds parts and lamps as children. Sizes in the layout are in world units,
 * and pixelsPerUnit is worked out from them, so a picture's resolution does not change its size in
 * the scene.
 */
#include "content/camp/camp_art.hpp"

namespace thornveil {
namespace {

/// Light is added after all the scenery, so that every lamp shares one draw call.
constexpr int kLampOrder = kSceneryOrder + 1;

/// `lamp` is x, y and the width of its light.
void AddLamp(Vec3 lamp, Object& prop) {
    Sprite glow = Sprite::FromFile("art/camp/glow");
    // A glow 256 pixels wide for a lamp of width 4 gets 64 pixels a unit, and so is 4 units wide.
    glow.pixelsPerUnit = glow.PixelSize().x / lamp.z;
    Object& object = NewObject("Lamp", prop);
    object.SetLocalPosition({lamp.x, lamp.y, 0});
    auto& renderer = object.Add<SpriteRenderer>(glow);
    renderer.SetMaterial("Material/Camp/Lamp");
    renderer.sortingOrder = kLampOrder;
}

void AppendRow(const Json& row, std::vector<Vec3>& places) {
    const int count = row["count"].As<int>();
    for (int i = 0; i < count; ++i) {
        // A row from x = 1 with a step of 2 and a count of 3 gives x = 1, 3 and 5. A count of 0
        // gives nothing.
        places.push_back(row["from"].As<Vec3>() + Vec3(row["step"].As<float>() * static_cast<float>(i), 0, 0));
    }
}

}  // namespace

std::vector<Sprite> ReadSprites(const Json& entry) {
    Sprite sheet = Sprite::FromFile("art/camp/" + entry["picture"].As<std::string>());
    const int count = entry.Get("cells", 1);
    // Checked first because both numbers are divisors below, and the count also sizes the list.
    if (count < 1 || entry["height"].As<float>() <= 0) entry.Fail("has no size");
    sheet.pivot = entry.Get("pivot", Vec2(0.5f, 0));
    sheet.pixelsPerUnit = sheet.PixelSize().y / entry["height"].As<float>();

    // A sheet 400 pixels wide with 4 cells has cells of 100, and cell 2 runs from 200 to 300. The
    // cells differ in x alone, and share height, pivot and scale.
    const float width = sheet.PixelSize().x / static_cast<float>(count);
    std::vector<Sprite> cells(count, sheet);
    for (int i = 0; i < count; ++i) {
        cells[i].rect.min.x = width * static_cast<float>(i);
        cells[i].rect.max.x = cells[i].rect.min.x + width;
    }
    return cells;
}

void Dress(SpriteRenderer& renderer, const Json& entry) {
    renderer.sprite = ReadSprites(entry).front();
    renderer.SetMaterial("Material/" + entry.Get<std::string>("material", "Camp/Haze"));
    renderer.color = entry.Get("tint", kWhite);
    // The entry's order is relative to the scenery's: an order of 2 gives -8.
    renderer.sortingOrder = kSceneryOrder + entry.Get("order", 0);
}

std::vector<Vec3> ReadPlaces(const Json& entry, std::string_view key) {
    std::vector<Vec3> places;
    if (!entry.Has(key)) return places;
    for (const Json& place : entry[key].Items()) {
        if (place.IsObject()) {
            AppendRow(place, places);
        } else {
            places.push_back(place.As<Vec3>());
        }
    }
    return places;
}

Object& PlaceProp(const Json& entry, Vec3 place, Object& parent) {
    Object& prop = NewObject(entry["picture"].As<std::string>(), parent);
    prop.SetLocalPosition(place);
    Dress(prop.Add<SpriteRenderer>(), entry);
    if (const auto parts = entry.Find("parts")) {
        // Parts go through the overload that reads "at", so their places are relative to this
        // prop, and a part may have parts and lamps of its own.
        for (const Json& part : parts->Items()) PlaceProp(part, prop);
    }
    for (const Vec3 lamp : ReadPlaces(entry, "lamps")) AddLamp(lamp, prop);
    return prop;
}

Object& PlaceProp(const Json& entry, Object& parent) {
    return PlaceProp(entry, entry["at"].As<Vec3>(), parent);
}

}  // namespace thornveil
