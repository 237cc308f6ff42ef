#pragma once
// A value or the exception that took its place.
#include <exception>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace Quandrel {
namespace RPC {

template <class T>
class Expected {
public:
    Expected(T value) : value_(std::move(value)), hasValue_(true) {}
    explicit Expected(std::exception_ptr error) : error_(std::move(error)), hasValue_(false) {}

    // Only from an object whose dynamic type is its static type: anything
    // else would lose the derived part.
    template <class E>
    static Expected fromException(const E& e) {
        if (typeid(e) != typeid(E)) throw std::invalid_argument("slicing detected");
        return Expected(std::make_exception_ptr(e));
    }

    bool valid() const { return hasValue_; }
    T& get() {
        if (!hasValue_) std::rethrow_exception(error_);
        return value_;
    }
    std::exception_ptr error() const { return error_; }

private:
    T value_{};
    std::exception_ptr error_;
    bool hasValue_;
};

}  // namespace RPC
}  // namespace Quandrel
