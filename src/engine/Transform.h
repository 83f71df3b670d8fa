#pragma once

#include "engine/Math.h"

namespace engine {

// Where an object sits relative to its parent: position, rotation about the
// z axis in degrees, and scale. World values are derived through the parents.
struct Transform {
    Vec3 localPosition;
    float localRotation = 0;
    Vec3 localScale{1, 1, 1};
};

// A 2D affine map with a z offset: world = M * local + t.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1;  // x' = a x + c y, y' = b x + d y
    Vec3 t;
    float rotation = 0;
    Vec3 scale{1, 1, 1};

    Vec3 apply(Vec3 p) const {
        return {a * p.x + c * p.y + t.x, b * p.x + d * p.y + t.y, p.z + t.z};
    }
    Vec3 applyInverse(Vec3 p) const;
    static Affine of(const Transform& tr);
    Affine then(const Affine& child) const;
};

}  // namespace engine
