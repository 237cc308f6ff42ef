#pragma once
// Turns a function that returns a value into the text function of a
// description attribute, with the text rules of TextForm.h.
#include <string>
#include <type_traits>
#include <utility>

#include "api/detail/TextForm.h"

namespace API {
namespace Detail {

template <class F>
class Adaptor {
public:
    explicit Adaptor(F getter) : fGetter(std::move(getter)) {}
    std::string operator()() const { return ToText(fGetter()); }

private:
    F fGetter;
};

template <class F>
Adaptor<std::decay_t<F>> MakeAdaptor(F&& getter) {
    return Adaptor<std::decay_t<F>>(std::forward<F>(getter));
}

}  // namespace Detail
}  // namespace API
