#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// The small built-in moves an animation parameter can drive.
// A Drawer follows its bool instead of looping: while the bool is true the
// object eases into its place, while it is false it eases back out to
// `direction * amplitude` away, each way in `period` seconds, and rests there.
enum class Tween { Bounce, Slide, Pulse, Spin, Drawer };

// One rule: while a bool parameter is true (or once, after a trigger), play a move.
struct AnimationRule {
    std::string parameter;
    Tween tween = Tween::Bounce;
    float amplitude = 20;  // canvas or world units; for Pulse a scale fraction
    float period = 0.5f;   // seconds for one cycle
    Vec2 direction{0, 1};  // for Bounce and Slide
};

// Named bool and trigger parameters that drive small tweens. The tween only
// offsets how the object is drawn; it never moves the object's transform.
class Animator final : public Behaviour<Animator> {
public:
    static constexpr const char* kClassName = "Animator";
    std::vector<AnimationRule> rules;
    // Calm motion: nothing bounces, pulses or spins, and what would slide in
    // fades in where it rests instead.
    bool calm = false;

    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    bool hasBool(const std::string& name) const { return bools_.count(name) > 0; }
    void setTrigger(const std::string& name);
    // How many times a trigger has fired since the object was created.
    int triggerCount(const std::string& name) const;
    // How far the drawers of a parameter are in: 0 out (where they start), 1 in.
    float drawerIn(const std::string& name) const;

    // The current drawing offsets of the tweens.
    Vec2 offset() const { return offset_; }
    float scale() const { return scale_; }
    float rotation() const { return rotation_; }
    // How opaque the object is drawn: below 1 only while a calm slide fades in.
    float alpha() const { return alpha_; }

    void onCreate() override;
    void onFrame() override;

private:
    void advance(float dt);

    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, int, std::less<>> triggers_;
    std::map<std::string, float, std::less<>> oneShots_;  // trigger name -> time left
    std::map<std::string, float, std::less<>> drawers_;   // bool name -> 0 out .. 1 in
    float clock_ = 0;
    Vec2 offset_;
    float scale_ = 1;
    float rotation_ = 0;
    float alpha_ = 1;
};

}  // namespace engine
