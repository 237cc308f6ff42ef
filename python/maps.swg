/* Map support for the container types: SWIG's Python map glue, with the
 * iterators of iterators.swg (keys, values and entries by key position) and
 * an erase that checks its positions. Included once, by containers.i, in
 * place of SWIG's std_map.i. */

%fragment("StdMapTraits", "header", fragment="StdSequenceTraits", fragment="LwSequences")
{
  namespace swig {
    template <class SwigPySeq, class K, class T, class Compare, class Alloc >
    inline void
    assign(const SwigPySeq& swigpyseq, std::map<K,T,Compare,Alloc > *map) {
      typedef typename std::map<K,T,Compare,Alloc >::value_type value_type;
      typename SwigPySeq::const_iterator it = swigpyseq.begin();
      for (;it != swigpyseq.end(); ++it) {
        map->insert(value_type(it->first, it->second));
      }
    }

    template <class K, class T, class Compare, class Alloc>
    struct traits_asptr<std::map<K,T,Compare,Alloc > >  {
      typedef std::map<K,T,Compare,Alloc > map_type;
      /* A dict only where a constructor welcomes it (containers.i); any
       * dict selects a signature in overload resolution. */
      static int asptr(PyObject *obj, map_type **val) {
        int res = SWIG_ERROR;
        const bool welcome = LwTakeWelcome();
        if (PyDict_Check(obj)) {
          if (!val) return SWIG_OK;
          if (!welcome) return SWIG_ERROR;
          SwigVar_PyObject items = PyObject_CallMethod(obj,(char *)"items",NULL);
          items = PySequence_Fast(items, ".items() didn't return a sequence!");
          res = traits_asptr_stdseq<map_type, std::pair<K, T> >::asptr(items, val);
        } else {
          map_type *p = 0;
          swig_type_info *descriptor = swig::type_info<map_type>();
          res = descriptor ? SWIG_ConvertPtr(obj, (void **)&p, descriptor, 0) : SWIG_ERROR;
          if (SWIG_IsOK(res) && val)  *val = p;
        }
        return res;
      }
    };

    template <class K, class T, class Compare, class Alloc >
    struct traits_from<std::map<K,T,Compare,Alloc > >  {
      typedef std::map<K,T,Compare,Alloc > map_type;
      typedef typename map_type::const_iterator const_iterator;
      typedef typename map_type::size_type size_type;

      static PyObject *asdict(const map_type& map) {
        size_type size = map.size();
        Py_ssize_t pysize = (size <= (size_type) INT_MAX) ? (Py_ssize_t) size : -1;
        if (pysize < 0) {
          PyErr_SetString(PyExc_OverflowError, "map size not valid in python");
          return NULL;
        }
        PyObject *obj = PyDict_New();
        for (const_iterator i= map.begin(); i!= map.end(); ++i) {
          swig::SwigVar_PyObject key = swig::from(i->first);
          swig::SwigVar_PyObject val = swig::from(i->second);
          PyDict_SetItem(obj, key, val);
        }
        return obj;
      }

      static PyObject *from(const map_type& map) {
        swig_type_info *desc = swig::type_info<map_type>();
        if (desc && desc->clientdata) {
          return SWIG_InternalNewPointerObj(new map_type(map), desc, SWIG_POINTER_OWN);
        } else {
          return asdict(map);
        }
      }
    };
  }
}

%define %swig_map_common(Map...)
  %swig_sequence_iterator(Map);
  %swig_container_methods(Map)

  %extend {
    %pythoncode %{def __iter__(self):
    return self.key_iterator()%}
    %pythoncode %{def iterkeys(self):
    return self.key_iterator()%}
    %pythoncode %{def itervalues(self):
    return self.value_iterator()%}
    %pythoncode %{def iteritems(self):
    return iter(self.items())%}
  }

  %extend {
    mapped_type const & __getitem__(const key_type& key) throw (std::out_of_range) {
      Map::const_iterator i = self->find(key);
      if (i != self->end())
        return i->second;
      else
        throw std::out_of_range("key not found");
    }

    void __delitem__(const key_type& key) throw (std::out_of_range) {
      Map::iterator i = self->find(key);
      if (i != self->end())
        self->erase(i);
      else
        throw std::out_of_range("key not found");
    }

    bool has_key(const key_type& key) const {
      Map::const_iterator i = self->find(key);
      return i != self->end();
    }

    PyObject* keys() {
      Map::size_type size = self->size();
      Py_ssize_t pysize = (size <= (Map::size_type) INT_MAX) ? (Py_ssize_t) size : -1;
      if (pysize < 0) {
        PyErr_SetString(PyExc_OverflowError, "map size not valid in python");
        return NULL;
      }
      PyObject* keyList = PyList_New(pysize);
      Map::const_iterator i = self->begin();
      for (Py_ssize_t j = 0; j < pysize; ++i, ++j) {
        PyList_SET_ITEM(keyList, j, swig::from(i->first));
      }
      return keyList;
    }

    PyObject* values() {
      Map::size_type size = self->size();
      Py_ssize_t pysize = (size <= (Map::size_type) INT_MAX) ? (Py_ssize_t) size : -1;
      if (pysize < 0) {
        PyErr_SetString(PyExc_OverflowError, "map size not valid in python");
        return NULL;
      }
      PyObject* valList = PyList_New(pysize);
      Map::const_iterator i = self->begin();
      for (Py_ssize_t j = 0; j < pysize; ++i, ++j) {
        PyList_SET_ITEM(valList, j, swig::from(i->second));
      }
      return valList;
    }

    PyObject* items() {
      Map::size_type size = self->size();
      Py_ssize_t pysize = (size <= (Map::size_type) INT_MAX) ? (Py_ssize_t) size : -1;
      if (pysize < 0) {
        PyErr_SetString(PyExc_OverflowError, "map size not valid in python");
        return NULL;
      }
      PyObject* itemList = PyList_New(pysize);
      Map::const_iterator i = self->begin();
      for (Py_ssize_t j = 0; j < pysize; ++i, ++j) {
        PyList_SET_ITEM(itemList, j, swig::from(*i));
      }
      return itemList;
    }

    bool __contains__(const key_type& key) {
      return self->find(key) != self->end();
    }

    %newobject key_iterator(PyObject **PYTHON_SELF);
    swig::SwigPyIterator* key_iterator(PyObject **PYTHON_SELF) {
      return swig::LwMakeIterator(self, *PYTHON_SELF, self->begin(), swig::LwMapKeys);
    }

    %newobject value_iterator(PyObject **PYTHON_SELF);
    swig::SwigPyIterator* value_iterator(PyObject **PYTHON_SELF) {
      return swig::LwMakeIterator(self, *PYTHON_SELF, self->begin(), swig::LwMapValues);
    }

    /* erase (see containers.i): a key, one entry, or a range of entries. */
    size_type lw_erase(const key_type& x) {
      return self->erase(x);
    }
    void lw_erase(iterator position) throw (std::out_of_range) {
      if (position == self->end()) throw std::out_of_range("cannot erase the end of a container");
      self->erase(position);
    }
    void lw_erase(iterator first, iterator last) throw (std::out_of_range) {
      if (!swig::LwOrdered(*self, first, last)) throw std::out_of_range("range ends before it begins");
      self->erase(first, last);
    }
  }
%enddef

%define %swig_map_methods(Map...)
  %swig_map_common(Map)

  %extend {
    void __setitem__(const key_type& key) {
      self->erase(key);
    }

    void __setitem__(const key_type& key, const mapped_type& x) throw (std::out_of_range) {
      (*self)[key] = x;
    }

    PyObject* asdict() {
      return swig::traits_from< Map >::asdict(*self);
    }
  }
%enddef

%include <std/std_map.i>
