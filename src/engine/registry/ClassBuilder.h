#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/registry/ClassInfo.h"
#include "engine/registry/FieldTraits.h"

namespace wl {

class Component;
class Routine;
class Registry;

namespace detail {
template <class P>
struct MemberPointee;
template <class T, class Owner>
struct MemberPointee<T Owner::*> {
    using type = T;
};
}  // namespace detail

// Describes class C to the registry from member pointers:
//   registry.add<UIManager>("_UIManager")
//       .WL_FIELD(Pausepanel)                     // a field under the member's own name
//       .field("rpm", &UIManager::RPM)            // ... or under a name of its own
//       .readOnly("isRacing", &UIManager::isRacing)
//       .op("PauseBtn", &UIManager::PauseBtn);
template <class C>
class ClassBuilder {
public:
    ClassBuilder(Registry& registry, ClassInfo* info) : registry_(registry), info_(info) {
        if (!info_) return;
        info_->create = [] { return std::make_unique<C>(); };
        // &C::update names Component's own version unless C or a class between declares one.
        using Hook = void (Component::*)();
        info_->hasUpdate = !std::is_same_v<decltype(&C::update), Hook>;
        info_->hasLateUpdate = !std::is_same_v<decltype(&C::lateUpdate), Hook>;
        info_->hasFixedUpdate = !std::is_same_v<decltype(&C::fixedUpdate), Hook>;
    }

    // Takes over the fields and operations of an already registered base class.
    template <class Base>
    ClassBuilder& inherits();

    template <class M>
    ClassBuilder& field(std::string name, M C::*member) {
        if (!info_) return *this;
        if constexpr (detail::IsVector<M>::value)
            info_->fields.push_back(
                arrayField<typename detail::IsVector<M>::Element>(name, member));
        else
            info_->fields.push_back(scalarField<M>(name, member));
        return *this;
    }

    // A field named after its member; what WL_FIELD(member) expands to. MEMBER_OF maps a
    // C* (never dereferenced) to the member pointer, so the member is named only once.
    // A member of a base class of C is taken as a member of C.
    template <class MemberOf>
    requires std::invocable<MemberOf, C*> ClassBuilder& namedField(std::string name,
                                                                   MemberOf memberOf) {
        const auto member = memberOf(static_cast<C*>(nullptr));
        using M = typename detail::MemberPointee<std::remove_const_t<decltype(member)>>::type;
        return field<M>(std::move(name), static_cast<M C::*>(member));
    }

    // A field read through GETTER (a const member function or a callable taking const C&);
    // writing it is an error naming it.
    template <class R>
    ClassBuilder& readOnly(std::string name, R (C::*getter)() const) {
        return readOnly(std::move(name), [getter](const C& c) { return (c.*getter)(); });
    }
    template <class Read>
    requires std::invocable<Read, const C&> ClassBuilder& readOnly(std::string name, Read read) {
        using Traits =
            detail::FieldTraits<std::remove_cvref_t<std::invoke_result_t<Read, const C&>>>;
        FieldInfo f = readOnlyField(std::move(name), Traits::type);
        if constexpr (Traits::type == ValueType::Component)
            f.referenceClass = detail::demangledName(
                typeid(std::remove_pointer_t<std::invoke_result_t<Read, const C&>>));
        f.get = [read](Component& c, size_t) { return Traits::toValue(read(self(c))); };
        return customField(std::move(f));
    }

    ClassBuilder& customField(FieldInfo field) {
        if (info_) info_->fields.push_back(std::move(field));
        return *this;
    }

    ClassBuilder& op(std::string name, void (C::*fn)()) {
        return addOperation(std::move(name), ValueType::None,
                            [fn](Component& c, const Value&) { (self(c).*fn)(); });
    }
    template <class A>
    ClassBuilder& op(std::string name, void (C::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        return addOperation(std::move(name), detail::FieldTraits<Arg>::type,
                            [fn](Component& c, const Value& v) {
                                (self(c).*fn)(detail::FieldTraits<Arg>::fromValue(v));
                            });
    }
    // A routine that scenes, delayed calls and the console can start by name.
    ClassBuilder& routine(std::string name, Routine (C::*fn)());

private:
    static C& self(Component& c) { return static_cast<C&>(c); }

    ClassBuilder& addOperation(std::string name, ValueType argument,
                               std::function<void(Component&, const Value&)> call,
                               bool isRoutine = false) {
        if (info_)
            info_->operations.push_back({std::move(name), argument, isRoutine, std::move(call)});
        return *this;
    }

    template <class M>
    static FieldInfo scalarField(std::string name, M C::*member) {
        using Traits = detail::FieldTraits<M>;
        FieldInfo f;
        f.name = std::move(name);
        f.type = Traits::type;
        if constexpr (Traits::type == ValueType::Component)
            f.referenceClass = detail::demangledName(typeid(std::remove_pointer_t<M>));
        f.get = [member](Component& c, size_t) { return Traits::toValue(self(c).*member); };
        f.set = [member](Component& c, size_t, const Value& v) {
            self(c).*member = Traits::fromValue(v);
        };
        return f;
    }

    template <class E>
    static FieldInfo arrayField(std::string name, std::vector<E> C::*member) {
        using Traits = detail::FieldTraits<E>;
        FieldInfo f;
        f.name = std::move(name);
        f.type = Traits::type;
        f.isArray = true;
        if constexpr (Traits::type == ValueType::Component)
            f.referenceClass = detail::demangledName(typeid(std::remove_pointer_t<E>));
        f.size = [member](Component& c) { return (self(c).*member).size(); };
        f.resize = [member](Component& c, size_t n) { (self(c).*member).resize(n); };
        f.get = [member](Component& c, size_t i) {
            auto& items = self(c).*member;
            if (i >= items.size()) throw std::out_of_range(outOfRange(i, items.size()));
            return Traits::toValue(items[i]);
        };
        f.set = [member](Component& c, size_t i, const Value& v) {
            auto& items = self(c).*member;
            if (i >= items.size()) throw std::out_of_range(outOfRange(i, items.size()));
            items[i] = Traits::fromValue(v);
        };
        return f;
    }

    static std::string outOfRange(size_t i, size_t n) {
        return "index " + std::to_string(i) + " is out of range (size " + std::to_string(n) + ")";
    }

    Registry& registry_;
    ClassInfo* info_;
};

}  // namespace wl

// `.WL_FIELD(RPM)` registers the member RPM under its own name: `.field("RPM", &Class::RPM)`.
#define WL_FIELD(member)                                \
    namedField(#member, [](auto* of) {                  \
        using Of = std::remove_pointer_t<decltype(of)>; \
        return &Of::member;                             \
    })

#include "engine/object/Component.h"
#include "engine/registry/Registry.h"
#include "engine/schedule/Routine.h"

namespace wl {

template <class C>
template <class Base>
ClassBuilder<C>& ClassBuilder<C>::inherits() {
    static_assert(std::is_base_of_v<Base, C>);
    if (!info_) return *this;
    const ClassInfo* base = registry_.find(typeid(Base));
    // Classes register themselves in no fixed order: a base that describes itself goes first.
    if constexpr (requires(Registry & r) { Base::describe(r); })
        if (!base) {
            Base::describe(registry_);
            base = registry_.find(typeid(Base));
        }
    if (!base) throw std::logic_error("register the base class first");
    info_->fields.insert(info_->fields.end(), base->fields.begin(), base->fields.end());
    info_->operations.insert(info_->operations.end(), base->operations.begin(),
                             base->operations.end());
    return *this;
}

template <class C>
ClassBuilder<C>& ClassBuilder<C>::routine(std::string name, Routine (C::*fn)()) {
    std::string label = name;
    return addOperation(
        std::move(name), ValueType::None,
        [fn, label](Component& c, const Value&) { c.startRoutine((self(c).*fn)(), label); }, true);
}

}  // namespace wl
