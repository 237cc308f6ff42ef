/* The result families: one macro per kind of result class, so that every
 * snapshot, sample and history of the library reaches Python the same way.
 * An area file says one line per class, then %ignores only what is
 * particular to it, then %includes the class's header.
 *
 *   LW_RESULT_SNAPSHOT(Name)   a snapshot: its getters; the refresh hooks
 *                              and the local clear are the library's.
 *   LW_RESULT_SAMPLE(Name)     a sample of a history: its getters; the
 *                              history's update is the library's.
 *   LW_RESULT_HISTORY(Name, Sample)
 *                              a history: the sample lists as tuples of
 *                              borrowed samples, the index lookups with a
 *                              'size_t' index and the time lookups with a
 *                              'std::int64_t' time stamp (the C++ operations
 *                              keep the types of ResultHistory<T>, which
 *                              they override), Clear; the refresh hooks are
 *                              the library's.
 *   LW_RESULT_HISTORY_SPELLED(Name, Sample, Index, Time)
 *                              the same with the index and time stamp types
 *                              spelled as given (the analyser histories
 *                              write 'std::size_t').
 *   LW_RESULT_HISTORY_LISTED(Name, Sample, Index)
 *                              a history whose lists are owned containers
 *                              (see there).
 *
 * Python never creates or deletes a result object: owners hand them out
 * borrowed, and a sample goes with its history's Clear, a new sampling
 * interval or the history itself (its handle then raises ReferenceError). */

#ifndef LW_RESULT_FAMILIES_I
#define LW_RESULT_FAMILIES_I

%define LW_RESULT_REFRESHABLE(Name)
LW_API_CLASS(Name)
%ignore API::Name::Refreshing;
%ignore API::Name::AppendToBatch;
%ignore API::Name::AcceptResult;
%enddef

%define LW_RESULT_SNAPSHOT(Name)
LW_RESULT_REFRESHABLE(Name)
%ignore API::Name::Clear;
%enddef

%define LW_RESULT_SAMPLE(Name)
LW_API_CLASS(Name)
%ignore API::Name::CounterMap;
%ignore API::Name::update;
%enddef

%define LW_RESULT_HISTORY_SPELLED(Name, Sample, Index, Time)
LW_RESULT_REFRESHABLE(Name)
LW_TUPLE_RESULT_VALUE(CumulativeGet, Sample)
LW_TUPLE_RESULT_VALUE(IntervalGet, Sample)
%ignore API::Name::CumulativeGetByIndex(unsigned int) const;
%ignore API::Name::IntervalGetByIndex(unsigned int) const;
%ignore API::Name::CumulativeGetByTime(int64_t) const;
%ignore API::Name::IntervalGetByTime(int64_t) const;
%extend API::Name {
  API::Sample* CumulativeGetByIndex(Index index) const {
    return $self->CumulativeGetByIndex(static_cast<unsigned int>(index));
  }
  API::Sample* IntervalGetByIndex(Index index) const {
    return $self->IntervalGetByIndex(static_cast<unsigned int>(index));
  }
  API::Sample* CumulativeGetByTime(Time timestamp) const { return $self->CumulativeGetByTime(timestamp); }
  API::Sample* IntervalGetByTime(Time timestamp) const { return $self->IntervalGetByTime(timestamp); }
}
%enddef

%define LW_RESULT_HISTORY(Name, Sample)
LW_RESULT_HISTORY_SPELLED(Name, Sample, size_t, std::int64_t)
%enddef

/* A history whose sample lists reach Python as owned list containers (the
 * multi-session histories: `Sample`List of borrowed samples), its index
 * lookups with an `Index` index and its time lookups as declared; Clear;
 * no refresh hooks of its own (its flavours bind them in C++). */
%define LW_RESULT_HISTORY_LISTED(Name, Sample, Index)
LW_API_CLASS(Name)
%ignore API::Name::Create;
%ignore API::Name::Record;
%ignore API::Name::setResult;
%ignore API::Name::CumulativeGetByIndex(unsigned int) const;
%ignore API::Name::IntervalGetByIndex(unsigned int) const;
%extend API::Name {
  API::Sample* CumulativeGetByIndex(Index index) const {
    return $self->CumulativeGetByIndex(static_cast<unsigned int>(index));
  }
  API::Sample* IntervalGetByIndex(Index index) const {
    return $self->IntervalGetByIndex(static_cast<unsigned int>(index));
  }
}
%enddef

#endif
