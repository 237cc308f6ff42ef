#pragma once
// A family of a parent's children: one kind of child kept in one ChildList,
// with the three operations every family offers, Add, Get and Remove.
//
// A port has seventeen such families (streams, analysers, VLAN tags, ...);
// they differ only in the child class, the list and what Add requires of the
// parent first, so each parent operation is one call of these.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <utility>
#include <vector>

#include "api/detail/ChildList.h"

namespace API {
namespace Detail {

// What an Add requires of nothing: every family without a precondition.
struct NoPrecondition {
    void operator()() const noexcept {}
};

// Add: `precondition` runs first and refuses by raising, before anything is
// made or sent; then a T is constructed with the parent (its constructor
// sends the family's create command), adopted (Initialize) and appended. A
// failure of any step leaves the list as it was. The answer is borrowed.
template <class T, class Parent, class Precondition>
T* FamilyAdd(ChildList<T>& list, Parent& parent, Precondition&& precondition) {
    std::forward<Precondition>(precondition)();
    return list.Create(parent);
}

// Get: a copy of the children, first to last, as borrowed pointers; later
// Adds and Removes do not change it. Nothing is sent.
template <class T>
std::vector<T*> FamilyGet(const ChildList<T>& list) {
    return list.Objects();
}

// Remove: releases the child that is `child` (identity; the object is never
// read), which finalises and deletes it; a child the list does not hold
// (another parent's, one already removed) is ignored without a word.
template <class T>
void FamilyRemove(ChildList<T>& list, const T& child) noexcept {
    list.Release(child);
}

}  // namespace Detail
}  // namespace API

// The three operations of one family of `Parent`, kept in the list member
// `list` of its private record: FamilyAdd, FamilyGet, FamilyRemove.
#define LW_CHILD_FAMILY(Parent, Family, Class, list, precondition)                                          \
    Class* Parent::Family##Add() { return ::API::Detail::FamilyAdd(fImpl->list, *this, precondition); } \
    std::vector<Class*> Parent::Family##Get() const { return ::API::Detail::FamilyGet(fImpl->list); }     \
    void Parent::Family##Remove(Class& child) { ::API::Detail::FamilyRemove(fImpl->list, child); }
