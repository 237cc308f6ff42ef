/* Iterators of the container types (SwigPyIterator in Python).
 *
 * SWIG's own iterators keep a raw C++ iterator, which dangles as soon as the
 * container reallocates or loses the element, and walk past either end. Ours
 * keep a position that cannot dangle and look the element up in the live
 * container on every use:
 *
 * - a list position is an index, counted from the first element (forward) or
 *   from the last one (backward);
 * - a map position is a key: the entry with that key, or, once that entry is
 *   gone, the next one in the direction of travel.
 *
 * An iterator holds a reference to its container's wrapped object, so the
 * container lives as long as the iterator; should the container be deleted
 * through its delete_ function anyway, the iterator raises instead of
 * reading it. Positions handed to insert or erase are checked against the
 * container they are handed to.
 */

%fragment("LwIterators", "header", fragment="SwigPyIterator", fragment="StdTraits") {
#include <iterator>
#include <map>
#include <stdexcept>
#include <vector>

namespace swig {

  /* What a map iterator yields. */
  enum LwMapYield { LwMapKeys, LwMapValues, LwMapEntries };

  /* The wrapped object that holds `container`, found from the Python object
   * the container was passed as. */
  inline PyObject* LwOwnerOf(PyObject* obj, const void* container) {
    SwigPyObject* first = lw_py::GetSwigThis(obj);
    for (SwigPyObject* sobj = first; sobj; sobj = (SwigPyObject*)sobj->next)
      if (sobj->ptr == container) return (PyObject*)sobj;
    return first ? (PyObject*)first : obj;
  }

  /* Common part: the container, reached through its wrapped object. */
  template <class Container>
  class LwIteratorBase : public SwigPyIterator {
  protected:
    explicit LwIteratorBase(PyObject* owner) : SwigPyIterator(owner), fOwner(owner) {}

    Container* Live() const {
      Container* container = 0;
      if (fOwner && SwigPyObject_Check(fOwner)) container = static_cast<Container*>(((SwigPyObject*)fOwner)->ptr);
      if (!container) throw std::runtime_error("the container of this iterator was deleted");
      return container;
    }

    bool SameContainer(const LwIteratorBase& other) const { return fOwner == other.fOwner; }

  public:
    bool Serves(const Container* container) const { return Live() == container; }

  private:
    PyObject* fOwner; /* kept alive by the base's reference */
  };

  /* A position in a list. */
  template <class Seq, bool Backward>
  class LwSeqIterator : public LwIteratorBase<Seq> {
  public:
    typedef LwSeqIterator<Seq, Backward> self_type;

    LwSeqIterator(PyObject* owner, std::ptrdiff_t index) : LwIteratorBase<Seq>(owner), fIndex(index) {}

    PyObject* value() const {
      const Seq& seq = *this->Live();
      const std::ptrdiff_t size = (std::ptrdiff_t)seq.size();
      if (fIndex < 0 || fIndex >= size) throw stop_iteration();
      /* An element of a list of API objects reads with the serial the list
       * recorded for it. */
      lw_py::ListReadScope scope(&seq, swig::type_info<Seq>());
      return swig::from(seq[Backward ? size - 1 - fIndex : fIndex]);
    }

    SwigPyIterator* incr(size_t n = 1) {
      const std::ptrdiff_t size = (std::ptrdiff_t)this->Live()->size();
      while (n--) {
        if (fIndex >= size) throw stop_iteration();
        ++fIndex;
      }
      return this;
    }

    SwigPyIterator* decr(size_t n = 1) {
      const std::ptrdiff_t size = (std::ptrdiff_t)this->Live()->size();
      if (fIndex > size) fIndex = size;
      while (n--) {
        if (fIndex <= 0) throw stop_iteration();
        --fIndex;
      }
      return this;
    }

    ptrdiff_t distance(const SwigPyIterator& iter) const {
      return Peer(iter).fIndex - fIndex;
    }

    bool equal(const SwigPyIterator& iter) const {
      return Peer(iter).fIndex == fIndex;
    }

    SwigPyIterator* copy() const { return new self_type(*this); }

    /* The position as a C++ iterator of `seq`, from begin to end; false
     * when the iterator belongs to another container or lies outside. */
    bool PositionIn(Seq* seq, typename Seq::iterator* out) const {
      if (Backward || !this->Serves(seq)) return false;
      if (fIndex < 0 || fIndex > (std::ptrdiff_t)seq->size()) return false;
      *out = seq->begin() + fIndex;
      return true;
    }

  private:
    const self_type& Peer(const SwigPyIterator& iter) const {
      const self_type* other = dynamic_cast<const self_type*>(&iter);
      if (!other || !this->SameContainer(*other)) throw std::runtime_error("bad iterator type");
      return *other;
    }

    std::ptrdiff_t fIndex;
  };

  /* A position in a map. */
  template <class Map, int Yield, bool Backward>
  class LwMapIterator : public LwIteratorBase<Map> {
  public:
    typedef LwMapIterator<Map, Yield, Backward> self_type;
    typedef typename Map::iterator map_iterator;

    /* At `it` of `map` (end() for the end, or, backward, for the position
     * before the first entry). */
    LwMapIterator(PyObject* owner, Map& map, map_iterator it)
        : LwIteratorBase<Map>(owner), fEnd(it == map.end()), fKey() {
      if (!fEnd) fKey = it->first;
    }

    PyObject* value() const {
      Map& map = *this->Live();
      map_iterator it = Resolve(map);
      if (it == map.end()) throw stop_iteration();
      return Yield == LwMapKeys ? swig::from(it->first)
           : Yield == LwMapValues ? swig::from(it->second)
           : swig::from(*it);
    }

    SwigPyIterator* incr(size_t n = 1) {
      Map& map = *this->Live();
      while (n--) {
        map_iterator it = Resolve(map);
        if (it == map.end()) throw stop_iteration();
        if (Backward) {
          if (it == map.begin()) Set(map, map.end());
          else Set(map, --it);
        } else {
          Set(map, ++it);
        }
      }
      return this;
    }

    SwigPyIterator* decr(size_t n = 1) {
      Map& map = *this->Live();
      while (n--) {
        map_iterator it = Resolve(map);
        if (Backward) {
          if (it == map.end()) {
            if (map.empty()) throw stop_iteration();
            Set(map, map.begin());
          } else {
            if (++it == map.end()) throw stop_iteration();
            Set(map, it);
          }
        } else {
          if (it == map.begin()) throw stop_iteration();
          Set(map, --it);
        }
      }
      return this;
    }

    ptrdiff_t distance(const SwigPyIterator& iter) const {
      const self_type& other = Peer(iter);
      Map& map = *this->Live();
      return other.Ordinal(map) - Ordinal(map);
    }

    bool equal(const SwigPyIterator& iter) const {
      const self_type& other = Peer(iter);
      Map& map = *this->Live();
      return Resolve(map) == other.Resolve(map);
    }

    SwigPyIterator* copy() const { return new self_type(*this); }

    bool PositionIn(Map* map, map_iterator* out) const {
      if (Backward || !this->Serves(map)) return false;
      *out = Resolve(*map);
      return true;
    }

  private:
    /* The entry the position stands for now; end() for the end (forward) or
     * the position before the first entry (backward). */
    map_iterator Resolve(Map& map) const {
      if (fEnd) return map.end();
      if (!Backward) return map.lower_bound(fKey);
      map_iterator it = map.upper_bound(fKey);
      if (it == map.begin()) return map.end();
      return --it;
    }

    void Set(Map& map, map_iterator it) {
      fEnd = (it == map.end());
      if (!fEnd) fKey = it->first;
    }

    /* Steps from the first position in the direction of travel. */
    std::ptrdiff_t Ordinal(Map& map) const {
      map_iterator it = Resolve(map);
      if (it == map.end()) return (std::ptrdiff_t)map.size();
      std::ptrdiff_t forward = std::distance(map.begin(), it);
      return Backward ? (std::ptrdiff_t)map.size() - 1 - forward : forward;
    }

    const self_type& Peer(const SwigPyIterator& iter) const {
      const self_type* other = dynamic_cast<const self_type*>(&iter);
      if (!other || !this->SameContainer(*other)) throw std::runtime_error("bad iterator type");
      return *other;
    }

    bool fEnd;
    typename Map::key_type fKey;
  };

  /* Iterators handed out by a container's operations. */
  template <class T, class A>
  SwigPyIterator* LwMakeIterator(std::vector<T, A>* seq, PyObject* obj, typename std::vector<T, A>::iterator it) {
    return new LwSeqIterator<std::vector<T, A>, false>(LwOwnerOf(obj, seq), it - seq->begin());
  }
  template <class T, class A>
  SwigPyIterator* LwMakeIterator(std::vector<T, A>* seq, PyObject* obj, typename std::vector<T, A>::reverse_iterator it) {
    return new LwSeqIterator<std::vector<T, A>, true>(LwOwnerOf(obj, seq), it - seq->rbegin());
  }
  template <class K, class V, class C, class A>
  SwigPyIterator* LwMakeIterator(std::map<K, V, C, A>* map, PyObject* obj, typename std::map<K, V, C, A>::iterator it,
                                 int yield = LwMapEntries) {
    typedef std::map<K, V, C, A> Map;
    PyObject* owner = LwOwnerOf(obj, map);
    if (yield == LwMapKeys) return new LwMapIterator<Map, LwMapKeys, false>(owner, *map, it);
    if (yield == LwMapValues) return new LwMapIterator<Map, LwMapValues, false>(owner, *map, it);
    return new LwMapIterator<Map, LwMapEntries, false>(owner, *map, it);
  }
  template <class K, class V, class C, class A>
  SwigPyIterator* LwMakeIterator(std::map<K, V, C, A>* map, PyObject* obj, typename std::map<K, V, C, A>::reverse_iterator it) {
    typedef std::map<K, V, C, A> Map;
    /* The backward position of a reverse iterator is the entry it reads. */
    typename Map::iterator entry = (it == map->rend()) ? map->end() : std::prev(it.base());
    return new LwMapIterator<Map, LwMapEntries, true>(LwOwnerOf(obj, map), *map, entry);
  }

  /* The iterator of a container's iterator() operation: a list's elements,
   * a map's keys. */
  template <class T, class A>
  SwigPyIterator* LwIterate(std::vector<T, A>* seq, PyObject* obj) {
    return LwMakeIterator(seq, obj, seq->begin());
  }
  template <class K, class V, class C, class A>
  SwigPyIterator* LwIterate(std::map<K, V, C, A>* map, PyObject* obj) {
    return LwMakeIterator(map, obj, map->begin(), LwMapKeys);
  }

  /* Whether `first` does not come after `last` in the container. */
  template <class T, class A>
  bool LwOrdered(const std::vector<T, A>&, typename std::vector<T, A>::iterator first,
                 typename std::vector<T, A>::iterator last) {
    return first <= last;
  }
  template <class K, class V, class C, class A>
  bool LwOrdered(std::map<K, V, C, A>& map, typename std::map<K, V, C, A>::iterator first,
                 typename std::map<K, V, C, A>::iterator last) {
    for (typename std::map<K, V, C, A>::iterator it = first; it != map.end(); ++it)
      if (it == last) return true;
    return last == map.end();
  }

  /* The C++ position of an iterator argument: 0, or 1 when it is not an
   * iterator of this kind of container, 2 when it does not point into
   * `container`. */
  template <class T, class A>
  int LwPosition(SwigPyIterator* iter, std::vector<T, A>* seq, typename std::vector<T, A>::iterator* out) {
    typedef LwSeqIterator<std::vector<T, A>, false> Forward;
    const Forward* it = dynamic_cast<const Forward*>(iter);
    if (!it) return 1;
    return it->PositionIn(seq, out) ? 0 : 2;
  }
  template <class K, class V, class C, class A>
  int LwPosition(SwigPyIterator* iter, std::map<K, V, C, A>* map, typename std::map<K, V, C, A>::iterator* out) {
    typedef std::map<K, V, C, A> Map;
    if (const LwMapIterator<Map, LwMapEntries, false>* it = dynamic_cast<const LwMapIterator<Map, LwMapEntries, false>*>(iter))
      return it->PositionIn(map, out) ? 0 : 2;
    if (const LwMapIterator<Map, LwMapKeys, false>* it = dynamic_cast<const LwMapIterator<Map, LwMapKeys, false>*>(iter))
      return it->PositionIn(map, out) ? 0 : 2;
    if (const LwMapIterator<Map, LwMapValues, false>* it = dynamic_cast<const LwMapIterator<Map, LwMapValues, false>*>(iter))
      return it->PositionIn(map, out) ? 0 : 2;
    return 1;
  }

} // namespace swig
}

/* Replaces SWIG's definition (pycontainer.swg): the iterator typemaps and
 * the iterator() operation of every container use the iterators above. The
 * wrappers name the container argument1 and its Python object swig_obj[0]. */
#undef %swig_sequence_iterator_with_making_function
%define %swig_sequence_iterator_with_making_function(Make_output_iterator, Sequence...)
#if defined(SWIG_EXPORT_ITERATOR_METHODS)
  class iterator;
  class reverse_iterator;
  class const_iterator;
  class const_reverse_iterator;

  %typemap(out, noblock=1, fragment="LwIterators") iterator, reverse_iterator {
    $result = SWIG_NewPointerObj(swig::LwMakeIterator(arg1, swig_obj[0], $1),
                                 swig::SwigPyIterator::descriptor(), SWIG_POINTER_OWN);
  }

  %typemap(in, noblock=1, fragment="LwIterators") iterator (swig::SwigPyIterator *iter = 0, int res) {
    res = SWIG_ConvertPtr($input, %as_voidptrptr(&iter), swig::SwigPyIterator::descriptor(), 0);
    if (!SWIG_IsOK(res) || !iter) {
      %argument_fail(SWIG_TypeError, "$type", $symname, $argnum);
    }
    {
      $1_ltype position;
      switch (swig::LwPosition(iter, arg1, &position)) {
        case 0: break;
        case 1: %argument_fail(SWIG_TypeError, "$type", $symname, $argnum);
        default: SWIG_exception_fail(SWIG_IndexError, "iterator does not point into this container");
      }
      $1 = position;
    }
  }

  %typecheck(%checkcode(ITERATOR), noblock=1, fragment="LwIterators") iterator {
    swig::SwigPyIterator *iter = 0;
    int res = SWIG_ConvertPtr($input, %as_voidptrptr(&iter), swig::SwigPyIterator::descriptor(), 0);
    $1 = (SWIG_IsOK(res) && iter != 0);
  }

  %fragment("LwIterators");
  %newobject iterator(PyObject **PYTHON_SELF);
  %extend {
    swig::SwigPyIterator* iterator(PyObject **PYTHON_SELF) {
      return swig::LwIterate(self, *PYTHON_SELF);
    }
  %pythoncode %{def __iter__(self):
    return self.iterator()%}
  }
#endif
%enddef
