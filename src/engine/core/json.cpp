/*
 * Gives out small views into one parsed JSON tree: a view is a shared pointer to the document and
 * a plain pointer to a value inside it. Parsing fills the document once, and indexing, searching
 * and listing make further views that share it, so a single view is enough to keep the tree and
 * its source name alive. The typed readers check the kind of a value before they convert it, and
 * the vector, colour and curve readers build on the simpler ones. A failed check on a view ends in
 * `Fail`, which works out the path of the entry only then.
 */
#include "engine/core/json.hpp"

#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/read_file.hpp"

namespace thornveil {

using Value = nlohmann::ordered_json;

struct Json::Document {
    std::string source;
    Value root;
};

namespace {

/// Searched for only on failure, so that reading carries no paths around.
std::optional<std::string> PathTo(const Value& wanted, const Value& from) {
    // Compares addresses, not contents, so that of two entries with equal values the right one is
    // named.
    if (&wanted == &from) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& child : from.items()) {
        // Each level puts its own key in front on the way back. For an array the key is the index,
        // so the second element of `a` in {"a": [5, 6]} gives "/a/1".
        if (const auto rest = PathTo(wanted, child.value())) return "/" + child.key() + *rest;
    }
    return std::nullopt;
}

template <glm::length_t N>
glm::vec<N, float> ReadVector(const Json& json) {
    const auto numbers = json.AsList<float>();
    // Checked before the copy, which would otherwise read past a short list.
    if (numbers.size() != N) json.Fail(fmt::format("expected {} numbers", N));
    glm::vec<N, float> vector{};
    for (glm::length_t i = 0; i < N; ++i) vector[i] = numbers[i];
    return vector;
}

}  // namespace

// `value` must lie inside `document`, since only the document is kept alive.
Json::Json(std::shared_ptr<const Document> document, const Value& value)
    : document_(std::move(document)), value_(&value) {}

Json Json::Parse(std::string_view text, std::string source) {
    // Made on the heap before parsing, so that the root never moves once views point at it, and
    // the name is at hand for the error.
    auto document = std::make_shared<Document>();
    document->source = std::move(source);
    try {
        // After the text: no callback, exceptions on, comments skipped.
        document->root = Value::parse(text, nullptr, true, true);
    } catch (const Value::exception& error) {
        throw AssetError(fmt::format("{}: {}", document->source, error.what()));
    }
    return {document, document->root};
}

Json Json::ReadFile(const std::string& file) {
    const auto text = ReadWholeFile(file);
    if (!text) throw AssetError(file + ": cannot be read");
    return Parse(*text, file);
}

void Json::Fail(std::string_view problem) const {
    // The root's own path is empty and is shown as "/".
    const std::string path = PathTo(*value_, document_->root).value_or("");
    throw AssetError(fmt::format("{}: {}: {}", document_->source, path.empty() ? "/" : path, problem));
}

Json Json::operator[](std::string_view key) const {
    auto member = Find(key);
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return std::move(*member);
}

Json Json::operator[](int index) const {
    // `cmp_greater_equal` compares a signed index with an unsigned size correctly. Index 2 in a
    // list of two fails with "at least 3".
    if (!IsArray() || index < 0 || std::cmp_greater_equal(index, value_->size())) {
        Fail(fmt::format("expected a list of at least {}", index + 1));
    }
    return {document_, (*value_)[static_cast<std::size_t>(index)]};
}

std::optional<Json> Json::Find(std::string_view key) const {
    if (!IsObject()) Fail("expected an object");
    // A member whose value is null still counts as found, so `Get` then fails on its kind and does
    // not use the fallback.
    const auto member = value_->find(std::string(key));
    if (member == value_->end()) return std::nullopt;
    return Json(document_, *member);
}

std::vector<Json> Json::Items() const {
    if (!IsArray()) Fail("expected a list");
    std::vector<Json> items;
    for (const Value& item : *value_) items.push_back(Json(document_, item));
    return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string, Json>> members;
    for (const auto& member : value_->items()) members.emplace_back(member.key(), Json(document_, member.value()));
    return members;
}

void Json::AllowOnly(std::initializer_list<std::string_view> known) const {
    for (const auto& [key, member] : Members()) {
        // Fails on the member and not on the object, so that the path names the unknown entry
        // itself.
        if (std::ranges::find(known, key) == known.end()) member.Fail("unknown entry");
    }
}

bool Json::IsArray() const {
    return value_->is_array();
}
bool Json::IsObject() const {
    return value_->is_object();
}
bool Json::IsString() const {
    return value_->is_string();
}
bool Json::IsNumber() const {
    return value_->is_number();
}
bool Json::IsBool() const {
    return value_->is_boolean();
}

template <>
bool Json::As<bool>() const {
    if (!IsBool()) Fail("expected true or false");
    return value_->get<bool>();
}

template <>
int Json::As<int>() const {
    using Limits = std::numeric_limits<int>;
    // Goes by how the number was written: 3 passes, 3.0 does not.
    if (!value_->is_number_integer()) Fail("expected a whole number");
    // A stored integer may be wider than int. A double holds both limits exactly, so 3000000000 is
    // refused here and not wrapped to a negative number.
    if (value_->get<double>() < Limits::min() || value_->get<double>() > Limits::max()) Fail("out of range");
    return value_->get<int>();
}

template <>
float Json::As<float>() const {
    if (!IsNumber()) Fail("expected a number");
    // A number such as 1e39 fits a double but not a float.
    if (std::abs(value_->get<double>()) > std::numeric_limits<float>::max()) Fail("out of range");
    return value_->get<float>();
}

template <>
std::string Json::As<std::string>() const {
    if (!IsString()) Fail("expected a text");
    return value_->get<std::string>();
}

template <>
Vec2 Json::As<Vec2>() const {
    return ReadVector<2>(*this);
}

template <>
Vec3 Json::As<Vec3>() const {
    return ReadVector<3>(*this);
}

template <>
Vec4 Json::As<Vec4>() const {
    return ReadVector<4>(*this);
}

template <>
Color Json::As<Color>() const {
    if (IsString()) {
        const auto color = Color::Parse(As<std::string>());
        if (!color) Fail("expected a colour such as \"#2ad4ff\"");
        return *color;
    }
    // Three numbers get an alpha of 1. Any other count goes to the reader of four, which refuses
    // all but four.
    const Vec4 v = Items().size() == 3 ? Vec4(As<Vec3>(), 1) : As<Vec4>();
    return {v.r, v.g, v.b, v.a};
}

template <>
Curve Json::As<Curve>() const {
    Curve curve;
    for (const Vec2 key : AsList<Vec2>()) curve.AddKey(key.x, key.y);
    return curve;
}

}  // namespace thornveil
