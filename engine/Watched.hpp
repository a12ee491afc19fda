#pragma once
// A public field that tells its owner when it is written, so engine systems
// (the 2D physics) learn of edits at once instead of re-reading every object
// before each query. It reads like the plain value: it converts to it,
// compares, iterates when it holds a container, and a Vector2 field reads
// `.x` and `.y`. Writes go through assignment or the container calls below;
// Edit() covers anything else. Every write tells the owner, even of an equal value.

#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/IFieldOwner.hpp"
#include "engine/Vector2.hpp"

namespace engine {

template <class T>
class WatchedValue {
public:
    using value_type = T;

    WatchedValue(IFieldOwner* owner, T value) : owner_(owner), value_(std::move(value)) {}
    // Fields belong to their object: never copied or moved with another owner.
    WatchedValue(const WatchedValue&) = delete;

    const T& Get() const { return value_; }
    operator const T&() const { return value_; }

    void Set(T value) {
        value_ = std::move(value);
        owner_->OnFieldChanged();
    }
    // Changes the value in place through `edit(T&)`, then tells the owner.
    template <class F>
    void Edit(F&& edit) {
        edit(value_);
        owner_->OnFieldChanged();
    }

    // Containers: read access, and the usual growing and shrinking calls.
    auto begin() const requires requires(const T& t) { t.begin(); } { return value_.begin(); }
    auto end() const requires requires(const T& t) { t.end(); } { return value_.end(); }
    auto size() const requires requires(const T& t) { t.size(); } { return value_.size(); }
    bool empty() const requires requires(const T& t) { t.empty(); } { return value_.empty(); }
    decltype(auto) operator[](std::size_t i) const requires requires(const T& t) { t[std::size_t{}]; } {
        return value_[i];
    }
    decltype(auto) front() const requires requires(const T& t) { t.front(); } { return value_.front(); }
    decltype(auto) back() const requires requires(const T& t) { t.back(); } { return value_.back(); }
    template <class... A>
    void push_back(A&&... a) requires requires(T& t) { t.push_back(std::declval<A>()...); } {
        Edit([&](T& t) { t.push_back(std::forward<A>(a)...); });
    }
    template <class... A>
    void emplace_back(A&&... a) requires requires(T& t) { t.emplace_back(std::declval<A>()...); } {
        Edit([&](T& t) { t.emplace_back(std::forward<A>(a)...); });
    }
    void clear() requires requires(T& t) { t.clear(); } {
        Edit([](T& t) { t.clear(); });
    }
    void resize(std::size_t n) requires requires(T& t) { t.resize(std::size_t{}); } {
        Edit([n](T& t) { t.resize(n); });
    }

    // Numbers compare through the conversion; other types here.
    friend bool operator==(const WatchedValue& a, const T& b) requires(!std::is_arithmetic_v<T>) {
        return a.value_ == b;
    }

protected:
    ~WatchedValue() = default;

private:
    IFieldOwner* owner_;
    T value_;
};

template <class T>
class Watched : public WatchedValue<T> {
public:
    Watched(IFieldOwner* owner, T value = T{}) : WatchedValue<T>(owner, std::move(value)) {}
    Watched& operator=(T value) {
        this->Set(std::move(value));
        return *this;
    }
    Watched& operator=(const Watched& other) { return *this = other.Get(); }
};

// A vector field also reads `size.x` and `size.y`; write the whole value.
template <>
class Watched<Vector2> : public WatchedValue<Vector2> {
public:
    Watched(IFieldOwner* owner, Vector2 value = {}) : WatchedValue<Vector2>(owner, value) {}
    Watched& operator=(Vector2 value) {
        Set(value);
        return *this;
    }
    Watched& operator=(const Watched& other) { return *this = other.Get(); }

    const float& x = Get().x;
    const float& y = Get().y;

    Vector2 operator+(Vector2 o) const { return Get() + o; }
    Vector2 operator-(Vector2 o) const { return Get() - o; }
    Vector2 operator-() const { return -Get(); }
    Vector2 operator*(float s) const { return Get() * s; }
    Vector2 operator/(float s) const { return Get() / s; }
    float Magnitude() const { return Get().Magnitude(); }
};

template <class T>
struct IsWatched : std::false_type {};
template <class T>
struct IsWatched<Watched<T>> : std::true_type {};

} // namespace engine
