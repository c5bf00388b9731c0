// A weak reference to an object, its transform, or a component: it reads as
// empty once the target is destroyed. Use it for every reference kept across
// frames (targets, shooters, slots, receivers).
#pragma once

#include <type_traits>

#include "engine/scene/world.h"

namespace engine {

template <typename T>
class Ref {
    // A transform is tracked by its object's id, so Ref<Object> and Ref<Transform> both hold an
    // ObjectId; other targets use a ComponentId.
    static constexpr bool kObjectLike = std::is_same_v<T, Object> || std::is_same_v<T, Transform>;
    using Id = std::conditional_t<kObjectLike, ObjectId, ComponentId>;

public:
    Ref() = default;
    Ref(std::nullptr_t) {}            // NOLINT(google-explicit-constructor)
    Ref(T* target) { Set(target); }   // NOLINT(google-explicit-constructor)
    Ref(T& target) { Set(&target); }  // NOLINT(google-explicit-constructor)
    // Accepts a Ref to a derived type only. It goes through Get, so a stale source gives an empty
    // Ref.
    template <typename U>
    requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>)
        Ref(const Ref<U>& other) {  // NOLINT(google-explicit-constructor)
        Set(other.Get());
    }

    // Looks the id up on each call, so fetch the pointer once for a stretch of work and do not
    // store it.
    T* Get() const {
        if (!m_Id) return nullptr;
        if constexpr (std::is_same_v<T, Object>) {
            return World::Current().Resolve(m_Id);
        } else if constexpr (std::is_same_v<T, Transform>) {
            Object* object = World::Current().Resolve(m_Id);
            return object ? &object->GetTransform() : nullptr;
        } else {
            // This cast is unchecked. It holds because Set takes the id from a T; an id given to
            // SetRawId must also belong to a T.
            return static_cast<T*>(World::Current().Resolve(m_Id));
        }
    }
    T* operator->() const { return Get(); }
    // Needs a live target, as does operator->; test the Ref first.
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Compares ids without resolving them, so a stale Ref differs from an empty one though both
    // read as null. The pointer overload resolves first, so there a stale Ref equals null.
    bool operator==(const Ref& other) const { return m_Id == other.m_Id; }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { m_Id = {}; }
    const Id& RawId() const { return m_Id; }
    void SetRawId(const Id& id) { m_Id = id; }

private:
    void Set(T* target) {
        if (!target) {
            m_Id = {};
        } else if constexpr (std::is_same_v<T, Object>) {
            m_Id = target->Id();
        } else if constexpr (std::is_same_v<T, Transform>) {
            m_Id = target->GetObject().Id();
        } else {
            m_Id = target->Id();
        }
    }

    Id m_Id;
};

}  // namespace engine
