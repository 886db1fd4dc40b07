/*
 * Builds each collider's outline and keeps its Box2D fixtures in line with it. Before a step, the
 * outline is built afresh and compared with the one fitted last, and fixtures are touched only
 * where the two differ. After the step, the fitted outline is moved to where the body now stands,
 * with no new build. Queries get a freshly placed outline instead. The results share one scratch
 * buffer per collider, so a reference must be used before the next call on that collider.
 */
#include "engine/physics/collider.hpp"

#include "engine/physics/fixture.hpp"
#include "engine/physics/simulation.hpp"
#include "engine/scene/engine.hpp"

namespace thornveil {

void Collider::IgnoreCollision(Collider& other, bool ignore) {
    // Both sides store the pair, so `CanMeet` needs to search only its own list. Erasing first
    // keeps a repeated call from adding a second entry, and also drops entries whose collider is
    // gone.
    for (auto [self, peer] : {std::pair(this, &other), std::pair(&other, this)}) {
        std::erase_if(self->ignored_, [peer](const Ref<Collider>& entry) { return !entry || entry.Get() == peer; });
        if (ignore) self->ignored_.emplace_back(*peer);
    }
    Refilter();
}

bool Collider::CanMeet(const Collider& other) const {
    return CanMeet(other, RunState<Simulation>());
}

bool Collider::CanMeet(const Collider& other, const Simulation& simulation) const {
    return simulation.LayersMeet(Owner().layer, other.Owner().layer) &&
           std::ranges::find(ignored_, &other, &Ref<Collider>::Get) == ignored_.end();
}

const Outline& Collider::WorldOutline() const {
    // Zero means that the outline is placed anew on each call. Storing it also forgets an earlier
    // frame, so a collider that gains a body does not get a stale outline back.
    const std::uint64_t frame = isTrigger && !body_ ? Time().FrameCount() : 0;
    if (std::exchange(placedInFrame_, frame) == frame && frame != 0) return scratch_;

    BuildOutline(scratch_);
    if (body_) {
        for (Piece& piece : scratch_) piece = piece.Placed(body_->Position(), body_->Radians());
    }
    return scratch_;
}

const Outline& Collider::OutlineAfterStep() const {
    // One without a body of its own that rides on another's has been carried since.
    if (fixtures_.empty() || (!body_ && carrier_)) return WorldOutline();
    // Without a body the pieces were fitted in world space already; with one they are in the
    // body's space and need its new pose.
    if (!body_) return fitted_;
    scratch_ = fitted_;
    for (Piece& piece : scratch_) piece = piece.Placed(body_->Position(), body_->Radians());
    return scratch_;
}

void Collider::BuildOutline(Outline& outline) const {
    outline.clear();
    AddPieces(outline);
    const Object& object = Owner();
    const Vec2 scale = object.WorldScale();
    for (Piece& piece : outline) {
        // A circle cannot become an ellipse, so the larger axis scale wins: radius 0.5 under scale
        // (2, -3) becomes 1.5.
        piece.radius *= std::max(std::abs(scale.x), std::abs(scale.y));
        for (int i = 0; i < piece.count; ++i) {
            const Vec2 local = piece.points[i] + offset;
            // With a body, only the scale goes in here, since position and angle come from the
            // body later. Adding them now would apply them twice.
            piece.points[i] = body_ ? local * scale : Vec2(object.ToWorld({local, 0}));
        }
    }
}

void Collider::OnEnable() {
    FindBody();
    RunState<Simulation>().colliders.Add(*this);
}

void Collider::OnDisable() {
    auto& simulation = RunState<Simulation>();
    ReleaseFixtures();
    simulation.colliders.Remove(*this);
    simulation.touches.EndAllOf(*this);
}

void Collider::FindBody() {
    // The fixtures hang on the former host, so they must go before the body is looked up again;
    // the next `BeforeStep` makes new ones.
    ReleaseFixtures();
    body_ = RefTo(Owner().Get<Body>());
    carrier_ = RefTo(Owner().GetInParents<Body>());
}

void Collider::BeforeStep() {
    // Box2D's own sensors never notice scenery, so triggers stay out of it altogether.
    if (isTrigger || !IsInPlay()) return ReleaseFixtures();

    BuildOutline(scratch_);
    if (scratch_ != fitted_) FitFixtures(body_ ? *body_->handle_ : RunState<Simulation>().Scenery());
    if (std::exchange(fittedLayer_, Owner().layer) != Owner().layer) Refilter();
    for (b2Fixture* fixture : fixtures_) fixture->SetFriction(friction);
}

void Collider::FitFixtures(b2Body& host) {
    // A collider's class adds the same kinds of piece in the same order, so an equal count means
    // that each fixture gets a piece of its own kind. An edge going from four points to five needs
    // four lines instead of three, and is rebuilt.
    if (scratch_.size() == fixtures_.size()) {
        // Reshaping in place keeps the contacts, so a capsule that is resized every frame stands still on the floor.
        for (std::size_t i = 0; i < fixtures_.size(); ++i) Reshape(*fixtures_[i], scratch_[i]);
        // Setting the transform that it has already makes Box2D update the bounds of the reshaped
        // fixtures; otherwise its broad phase would go on using the old ones.
        host.SetTransform(host.GetPosition(), host.GetAngle());
    } else {
        ReleaseFixtures();
        for (const Piece& piece : scratch_) fixtures_.push_back(AddFixture(host, piece, *this));
    }
    fitted_ = scratch_;
}

void Collider::ReleaseFixtures() {
    for (b2Fixture* fixture : fixtures_) fixture->GetBody()->DestroyFixture(fixture);
    fixtures_.clear();
    // Were this kept, an unchanged outline would compare equal in `BeforeStep` and get no fixtures
    // again.
    fitted_.clear();
}

void Collider::Refilter() {
    for (b2Fixture* fixture : fixtures_) fixture->Refilter();
}

}  // namespace thornveil
