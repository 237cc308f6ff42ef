#include "rpc/RecursiveAttribute.h"

#include <stdexcept>
#include <typeinfo>

namespace Quandrel {
namespace RPC {

namespace {
// The default node (an empty INT32 array) is shared by every default-made
// handle. The static pointer keeps one reference for ever, so the count never
// drops to zero and making a default handle costs no allocation.
const RecursiveAttribute::ImplBase* defaultNode() {
    static const RecursiveAttribute::ImplBase* node = new RecursiveAttribute::Impl<int>({});
    node->retain();
    return node;
}
}  // namespace

RecursiveAttribute::RecursiveAttribute() : node_(defaultNode()) {}
RecursiveAttribute::RecursiveAttribute(std::vector<int> e) : node_(new Impl<int>(std::move(e))) {}
RecursiveAttribute::RecursiveAttribute(std::vector<long long> e) : node_(new Impl<long long>(std::move(e))) {}
RecursiveAttribute::RecursiveAttribute(std::vector<double> e) : node_(new Impl<double>(std::move(e))) {}
RecursiveAttribute::RecursiveAttribute(std::vector<std::string> e) : node_(new Impl<std::string>(std::move(e))) {}
RecursiveAttribute::RecursiveAttribute(std::vector<RecursiveAttribute> e)
    : node_(new Impl<RecursiveAttribute>(std::move(e))) {}

void RecursiveAttribute::throwEmpty() { throw std::runtime_error("Tried to read from empty RecursiveAttribute."); }
void RecursiveAttribute::throwKind() { throw std::bad_cast(); }

RecursiveAttribute::Kind RecursiveAttribute::kind() const {
    if (!node_) throwEmpty();
    return node_->kind();
}

void RecursiveAttribute::apply(VisitorWrapper& w) const {
    if (!node_) throwEmpty();
    node_->apply(w);
}

}  // namespace RPC
}  // namespace Quandrel
