#include "engine/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/World.h"

namespace engine {

namespace {
constexpr float kTwoPi = 6.28318530718f;
}

void Animator::setBool(const std::string& name, bool value) { bools_[name] = value; }

bool Animator::getBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::setTrigger(const std::string& name) {
    ++triggers_[name];
    for (const AnimationRule& r : rules)
        if (r.parameter == name) oneShots_[name] = r.period;
}

int Animator::triggerCount(const std::string& name) const {
    auto it = triggers_.find(name);
    return it == triggers_.end() ? 0 : it->second;
}

float Animator::drawerIn(const std::string& name) const {
    auto it = drawers_.find(name);
    return it == drawers_.end() ? 0 : it->second;
}

// A drawer is drawn where it rests from the first frame it is shown.
void Animator::onCreate() { advance(0); }

void Animator::onFrame() { advance(world().deltaTime()); }

void Animator::advance(float dt) {
    clock_ += dt;
    offset_ = {};
    scale_ = 1;
    rotation_ = 0;
    alpha_ = 1;
    for (const AnimationRule& r : rules) {
        if (r.tween == Tween::Drawer) {
            float& in = drawers_[r.parameter];
            const float step = r.period > 0 ? dt / r.period : 1;
            in = getBool(r.parameter) ? std::min(1.0f, in + step) : std::max(0.0f, in - step);
            const float eased = in * in * (3 - 2 * in);
            if (calm) {
                // Out of sight while all the way out; otherwise in place, fading.
                if (in <= 0) offset_ = offset_ + r.direction * r.amplitude;
                alpha_ *= eased;
            } else {
                offset_ = offset_ + r.direction * (r.amplitude * (1 - eased));
            }
            continue;
        }
        float phase = -1;  // 0..1 through one cycle, or -1 when the rule is idle
        if (getBool(r.parameter)) {
            phase = std::fmod(clock_, r.period) / r.period;
        } else if (auto it = oneShots_.find(r.parameter); it != oneShots_.end() && it->second > 0) {
            phase = 1 - it->second / r.period;
        }
        if (phase < 0) continue;
        if (calm) {
            if (r.tween == Tween::Slide) alpha_ *= 1 - (1 - phase) * (1 - phase);
            continue;
        }
        // Smooth, calm curves: a half sine for hops, a full sine for pulses.
        switch (r.tween) {
            case Tween::Bounce: {
                const float h = std::sin(phase * kTwoPi / 2) * r.amplitude;
                offset_ = offset_ + r.direction * h;
                break;
            }
            case Tween::Slide: {
                const float eased = 1 - (1 - phase) * (1 - phase);
                offset_ = offset_ + r.direction * (r.amplitude * (1 - eased));
                break;
            }
            case Tween::Pulse:
                scale_ *= 1 + r.amplitude * std::sin(phase * kTwoPi / 2);
                break;
            case Tween::Spin:
                rotation_ += 360 * phase;
                break;
            case Tween::Drawer:
                break;
        }
    }
    for (auto& [name, left] : oneShots_) left = left > dt ? left - dt : 0;
}

}  // namespace engine
