#include "engine/Transform.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
}

Affine Affine::of(const Transform& tr) {
    Affine m;
    const float r = tr.localRotation * kDegToRad;
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    m.a = cs * tr.localScale.x;
    m.b = sn * tr.localScale.x;
    m.c = -sn * tr.localScale.y;
    m.d = cs * tr.localScale.y;
    m.t = tr.localPosition;
    m.rotation = tr.localRotation;
    m.scale = tr.localScale;
    return m;
}

Affine Affine::then(const Affine& child) const {
    Affine m;
    m.a = a * child.a + c * child.b;
    m.b = b * child.a + d * child.b;
    m.c = a * child.c + c * child.d;
    m.d = b * child.c + d * child.d;
    m.t = apply(child.t);
    m.rotation = rotation + child.rotation;
    m.scale = {scale.x * child.scale.x, scale.y * child.scale.y, scale.z * child.scale.z};
    return m;
}

Vec3 Affine::applyInverse(Vec3 p) const {
    const float det = a * d - b * c;
    const float x = p.x - t.x;
    const float y = p.y - t.y;
    if (det == 0) return {0, 0, p.z - t.z};
    return {(d * x - c * y) / det, (-b * x + a * y) / det, p.z - t.z};
}

}  // namespace engine
