#pragma once
#include <concepts>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace tk {

// A value that shows on screen. Assigning a different value tells its owner (a control or a
// screen, through `lookChanged()`), so that the window repaints what changed without comparing
// every control to find it. It reads as the value (a text also as a string_view, and says
// whether it is empty and its size); the value's other member functions are reached through get().
template <class T, class Owner> class Painted {
public:
    Painted(Owner& owner, T value) : owner_(&owner), value_(std::move(value)) {}
    Painted(const Painted&) = delete;
    // Takes the other's value, never its owner.
    Painted& operator=(const Painted& other) { return *this = other.value_; }
    Painted& operator=(T value) {
        if (same(value_, value)) return *this;
        value_ = std::move(value);
        owner_->lookChanged();
        return *this;
    }

    const T& get() const { return value_; }
    operator const T&() const { return value_; }
    operator std::string_view() const
        requires std::same_as<T, std::string>
    {
        return value_;
    }
    bool empty() const
        requires std::same_as<T, std::string>
    {
        return value_.empty();
    }
    std::size_t size() const
        requires std::same_as<T, std::string>
    {
        return value_.size();
    }

    template <class U> Painted& operator+=(const U& u) { return *this = T(value_ + u); }
    template <class U> Painted& operator-=(const U& u) { return *this = T(value_ - u); }

    friend bool operator==(const Painted& a, const Painted& b) { return same(a.value_, b.value_); }
    friend bool operator==(const Painted& a, const T& b) { return same(a.value_, b); }
    friend std::ostream& operator<<(std::ostream& os, const Painted& p) { return os << p.value_; }

    // Texts join as texts do.
    template <class U>
        requires std::same_as<T, std::string>
    friend std::string operator+(const Painted& a, const U& b) {
        return a.value_ + b;
    }
    template <class U>
        requires std::same_as<T, std::string>
    friend std::string operator+(const U& a, const Painted& b) {
        return a + b.value_;
    }
    friend std::string operator+(const Painted& a, const Painted& b)
        requires std::same_as<T, std::string>
    {
        return a.value_ + b.value_;
    }

private:
    // Font names are compared by their letters, not by where they are stored.
    static bool same(const T& a, const T& b) {
        if constexpr (std::same_as<T, const char*>)
            return std::string_view(a ? a : "") == std::string_view(b ? b : "");
        else
            return a == b;
    }

    Owner* owner_;
    T value_;
};

}  // namespace tk
