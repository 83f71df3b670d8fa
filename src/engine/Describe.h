#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/Format.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/TypeId.h"

namespace engine {

class Component;
class GameObject;

// The argument a control passes to an operation: none, an integer or a string.
using CallArg = std::variant<std::monostate, int, std::string>;
enum class ArgKind { None, Int, String };

struct Operation {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(const CallArg&)> call;
};

// Read and write access to one described field, by text.
struct FieldAccess {
    std::function<std::string()> read;
    std::function<bool(std::string_view)> write;  // empty: read-only
    std::function<GameObject*()> object;          // set for object, label, image fields
    std::function<std::size_t()> length;          // set for lists and arrays
    std::function<std::optional<FieldAccess>(std::size_t)> element;
    // What a write takes when the component limits it ("0 to 3"); empty: anything its type holds.
    std::string takes;
};

template <class T>
FieldAccess accessTo(T& value);

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class E, std::size_t N>
struct IsArray<std::array<E, N>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class E>
struct IsRef<Ref<E>> : std::true_type {};

GameObject* objectOf(GameObject* o);
GameObject* objectOf(Component* c);
std::string nameOf(GameObject* o);

template <class Seq>
FieldAccess sequenceAccess(Seq& seq) {
    FieldAccess a;
    a.read = [&seq] { return formatInt(static_cast<long long>(seq.size())); };
    a.length = [&seq] { return seq.size(); };
    a.element = [&seq](std::size_t i) -> std::optional<FieldAccess> {
        if (i >= seq.size()) return std::nullopt;
        if constexpr (std::is_same_v<std::decay_t<decltype(seq[i])>, bool>) {
            return std::nullopt;  // std::vector<bool> has no element references
        } else {
            return accessTo(seq[i]);
        }
    };
    return a;
}
}  // namespace detail

template <class T>
FieldAccess accessTo(T& value) {
    FieldAccess a;
    if constexpr (std::is_same_v<T, bool>) {
        a.read = [&value] { return std::string(value ? "true" : "false"); };
        a.write = [&value](std::string_view s) {
            auto b = parseBool(s);
            if (b) value = *b;
            return b.has_value();
        };
    } else if constexpr (std::is_enum_v<T>) {
        a.read = [&value] { return formatInt(static_cast<long long>(value)); };
        a.write = [&value](std::string_view s) {
            auto i = parseInt(s);
            if (i) value = static_cast<T>(*i);
            return i.has_value();
        };
    } else if constexpr (std::is_integral_v<T>) {
        a.read = [&value] { return formatInt(static_cast<long long>(value)); };
        a.write = [&value](std::string_view s) {
            auto i = parseInt(s);
            if (i) value = static_cast<T>(*i);
            return i.has_value();
        };
    } else if constexpr (std::is_floating_point_v<T>) {
        a.read = [&value] { return formatFloat(static_cast<float>(value)); };
        a.write = [&value](std::string_view s) {
            auto f = parseFloat(s);
            if (f) value = static_cast<T>(*f);
            return f.has_value();
        };
    } else if constexpr (std::is_same_v<T, std::string>) {
        a.read = [&value] { return value; };
        a.write = [&value](std::string_view s) {
            value = std::string(s);
            return true;
        };
    } else if constexpr (std::is_same_v<T, Sprite>) {
        a.read = [&value] { return value.empty() ? std::string("none") : value.asset; };
        a.write = [&value](std::string_view s) {
            value.asset = s == "none" ? std::string() : std::string(s);
            return true;
        };
    } else if constexpr (std::is_same_v<T, Vec3>) {
        a.read = [&value] {
            return formatFloat(value.x) + " " + formatFloat(value.y) + " " + formatFloat(value.z);
        };
    } else if constexpr (std::is_same_v<T, Color>) {
        a.read = [&value] {
            return formatFloat(value.r) + " " + formatFloat(value.g) + " " + formatFloat(value.b) +
                   " " + formatFloat(value.a);
        };
    } else if constexpr (detail::IsRef<T>::value) {
        a.object = [&value]() -> GameObject* {
            auto* p = value.get();
            return p ? detail::objectOf(p) : nullptr;
        };
        a.read = [&value] {
            auto* p = value.get();
            return p ? detail::nameOf(detail::objectOf(p)) : std::string("none");
        };
    } else if constexpr (detail::IsVector<T>::value || detail::IsArray<T>::value) {
        return detail::sequenceAccess(value);
    } else {
        static_assert(sizeof(T) == 0, "this field type cannot be described");
    }
    return a;
}

// What a component tells about itself: its operations (bound to controls, called
// by name) and its fields (read and written by the driver and the inspector).
// A describer either collects everything, looks for one name, or looks for the
// name of one member function (the name a control bound to it is pressed by).
class Describer final {
public:
    enum class Mode { All, FindOperation, FindField, FindName };

    Describer(Component& self, Mode mode = Mode::All, std::string_view wanted = {})
        : self_(&self), mode_(mode), wanted_(wanted) {}
    // For a class's static fields, with no instance: operations are ignored.
    explicit Describer(Mode mode = Mode::All, std::string_view wanted = {})
        : mode_(mode), wanted_(wanted) {}
    // Looks for the name `member` is described by; `member` must outlive the describer.
    template <class M>
    Describer(Component& self, const M& member)
        : self_(&self), mode_(Mode::FindName), memberType_(typeIdOf<M>()), member_(&member) {}

    template <class C>
    void op(std::string_view name, void (C::*m)()) {
        if (named(name, m) || !self_ || !wants(Mode::FindOperation, name)) return;
        C& c = static_cast<C&>(*self_);
        ops_.push_back({std::string(name), ArgKind::None, [&c, m](const CallArg&) { (c.*m)(); }});
    }
    template <class C>
    void op(std::string_view name, void (C::*m)(int)) {
        if (named(name, m) || !self_ || !wants(Mode::FindOperation, name)) return;
        C& c = static_cast<C&>(*self_);
        ops_.push_back({std::string(name), ArgKind::Int, [&c, m](const CallArg& a) {
                            const int* i = std::get_if<int>(&a);
                            (c.*m)(i ? *i : 0);
                        }});
    }
    template <class C>
    void op(std::string_view name, void (C::*m)(std::string)) {
        if (named(name, m) || !self_ || !wants(Mode::FindOperation, name)) return;
        C& c = static_cast<C&>(*self_);
        ops_.push_back({std::string(name), ArgKind::String, [&c, m](const CallArg& a) {
                            const std::string* s = std::get_if<std::string>(&a);
                            (c.*m)(s ? *s : std::string());
                        }});
    }

    template <class T>
    void field(std::string_view name, T& value) {
        if (!wants(Mode::FindField, name)) return;
        fields_.emplace_back(std::string(name), accessTo(value));
    }
    // A number that the component only works with from `lowest` to `highest` (a counter that
    // must not overflow, a range bound, an index): a write of anything else is refused.
    template <class T>
    void field(std::string_view name, T& value, T lowest, T highest) {
        static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
        if (!wants(Mode::FindField, name)) return;
        FieldAccess a = accessTo(value);
        if constexpr (std::is_integral_v<T>) {
            a.takes = formatInt(lowest) + " to " + formatInt(highest);
            a.write = [&value, lowest, highest](std::string_view s) {
                auto i = parseInt64(s);
                if (!i || *i < lowest || *i > highest) return false;
                value = static_cast<T>(*i);
                return true;
            };
        } else {
            a.takes = formatFloat(static_cast<float>(lowest)) + " to " +
                      formatFloat(static_cast<float>(highest));
            a.write = [&value, lowest, highest](std::string_view s) {
                auto f = parseFloat(s);
                if (!f || !(*f >= lowest && *f <= highest)) return false;  // refuses NaN too
                value = static_cast<T>(*f);
                return true;
            };
        }
        fields_.emplace_back(std::string(name), std::move(a));
    }

    const std::vector<Operation>& operations() const { return ops_; }
    const std::vector<std::pair<std::string, FieldAccess>>& fields() const { return fields_; }
    const Operation* findOperation(std::string_view name) const;
    const FieldAccess* findField(std::string_view name) const;
    // In FindName mode: the first name the member was described by, or "".
    const std::string& foundName() const { return found_; }

private:
    bool wants(Mode kind, std::string_view name) const {
        return mode_ == Mode::All || (mode_ == kind && name == wanted_);
    }
    // In FindName mode, notes the name when `m` is the member looked for; true
    // there whatever it finds, so that nothing else is collected.
    template <class M>
    bool named(std::string_view name, M m) {
        if (mode_ != Mode::FindName) return false;
        if (found_.empty() && memberType_ == typeIdOf<M>() && *static_cast<const M*>(member_) == m)
            found_ = std::string(name);
        return true;
    }

    Component* self_ = nullptr;
    Mode mode_;
    std::string_view wanted_;
    TypeId memberType_ = nullptr;
    const void* member_ = nullptr;
    std::string found_;
    std::vector<Operation> ops_;
    std::vector<std::pair<std::string, FieldAccess>> fields_;
};

// The one lookup by name of what a component describes: controls, delayed calls
// by name, the driver and the tests all go through these.
std::optional<Operation> findOperation(Component& component, std::string_view name);
std::optional<FieldAccess> findField(Component& component, std::string_view name);
// A class-wide field, from a class's description of its statics.
std::optional<FieldAccess> findField(const std::function<void(Describer&)>& describeStatics,
                                     std::string_view name);
// Whether an argument is of the kind an operation takes.
bool argumentFits(ArgKind kind, const CallArg& arg);

}  // namespace engine
