/*
 * World transforms here are caches over the local position, rotation and scale. A setter writes
 * the local values and marks the object and its descendants stale, and the next read of a world
 * value works it out again, parents first. The world-space setters convert into the parent's space
 * and then go through the local ones.
 */
#include <glm/matrix.hpp>

#include "engine/scene/object.hpp"

namespace thornveil {

namespace {

/// A rotation as it looks through a parent that is mirrored along some of its axes.
Quat Mirrored(Quat rotation, Vec3 scale) {
    const Vec3 sign(std::copysign(1.0f, scale.x), std::copysign(1.0f, scale.y), std::copysign(1.0f, scale.z));
    // Only the signs of the scale count. With scale (-2, 1, 1) the x part stays and the y and z
    // parts change sign.
    return {rotation.w, rotation.x * sign.y * sign.z, rotation.y * sign.x * sign.z, rotation.z * sign.x * sign.y};
}

}  // namespace

void Object::SetLocalPosition(Vec3 position) {
    SetLocalPose(position, localRotation_);
}

void Object::SetLocalRotation(Quat rotation) {
    SetLocalPose(localPosition_, rotation);
}

void Object::SetLocalPose(Vec3 position, Quat rotation) {
    localPosition_ = position;
    localRotation_ = rotation;
    InvalidateWorld();
}

void Object::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    InvalidateWorld();
}

const Mat4& Object::PlaceInWorld() const {
    // A loop, because a poser may move this object or one above it and so mark it stale again.
    while (worldIsStale_) {
        // The parent goes first: it may pose this very object.
        const Mat4* above = parent_ ? &parent_->WorldMatrix() : nullptr;
        world_ = Compose(localPosition_, localRotation_, localScale_);
        if (above) world_ = *above * world_;
        worldIsStale_ = false;
        inverseIsStale_ = true;
        rotationIsStale_ = true;
        // Both flags are cleared before the call, so a poser that reads this object's world matrix
        // gets the one just composed and does not start itself again.
        if (std::exchange(poseIsStale_, false) && poser_) poser_->ApplyPose();
    }
    return world_;
}

Quat Object::Rotation() const {
    // Called for its effects: poses pending above are applied before the local rotations are read,
    // and a recomputed matrix marks `rotation_` stale.
    WorldMatrix();
    if (!std::exchange(rotationIsStale_, false)) return rotation_;
    Quat rotation = localRotation_;
    for (const Object* above = parent_; above; above = above->parent_) {
        rotation = above->localRotation_ * Mirrored(rotation, above->localScale_);
    }
    return rotation_ = rotation;
}

Vec3 Object::WorldScale() const {
    return parent_ ? parent_->WorldScale() * localScale_ : localScale_;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // Undoes what `Rotation` does on the way up. Mirroring twice by the same signs cancels out, so
    // the same helper serves both ways.
    SetLocalRotation(parent_ ? Mirrored(glm::conjugate(parent_->Rotation()) * rotation, parent_->WorldScale())
                             : rotation);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Mat4& world = WorldMatrix();
    // Something scaled to nothing has only the one point.
    if (glm::determinant(world) == 0) return Vec3(0);
    if (std::exchange(inverseIsStale_, false)) inverseWorld_ = glm::inverse(world);
    return inverseWorld_ * Vec4(worldPoint, 1);
}

void Object::InvalidatePose() {
    poseIsStale_ = true;
    InvalidateWorld();
}

void Object::InvalidateWorld() {
    ++moves_;
    // Stopping here is right only while a stale object has no fresh descendant. `PlaceInWorld`
    // keeps to that by refreshing the parent first.
    if (std::exchange(worldIsStale_, true)) return;
    for (Object* child : children_) child->InvalidateWorld();
}

}  // namespace thornveil
