#pragma once
// The one-line members of result classes, each forwarding to the class's
// core held in `fImpl`. Every class still declares its members in its
// header (the Python layer is generated from the headers); the definitions
// of the members that are the same in every class are written once here.
// Use inside `namespace API`, after the class's `Impl`.

// Refreshable results: the refresh, its time stamp, the local clear and the
// batched refresh.
#define LW_REFRESHABLE_FORWARDERS(Class)                                                      \
    void Class::RefreshImpl() { fImpl->Refresh(); }                                           \
    int64_t Class::RefreshTimestampGet() const { return fImpl->RefreshTimestamp(); }          \
    void Class::Clear() { fImpl->Clear(); }                                                   \
    void Class::AppendToBatch(Refreshing::BatchType& batch) { fImpl->Append(batch); }         \
    void Class::AcceptResult(const Refreshing::Record& record) { fImpl->Accept(record); }

// The flow counters shared by stream and frame snapshots and samples; `Id`
// is the counter id enumeration of the class's table.
#define LW_FLOW_COUNTER_GETTERS(Class)                                                        \
    int64_t Class::TimestampGet() const { return fImpl->Value(Id::Timestamp); }               \
    int64_t Class::TimestampFirstGet() const { return fImpl->Value(Id::TimestampFirst); }     \
    int64_t Class::TimestampLastGet() const { return fImpl->Value(Id::TimestampLast); }       \
    int64_t Class::PacketCountGet() const { return fImpl->Value(Id::PacketCount); }           \
    int64_t Class::ByteCountGet() const { return fImpl->Value(Id::ByteCount); }               \
    int32_t Class::FramesizeMaximumGet() const { return fImpl->Int32(Id::FramesizeMaximum); } \
    int32_t Class::FramesizeMinimumGet() const { return fImpl->Int32(Id::FramesizeMinimum); } \
    int64_t Class::IntervalDurationGet() const { return fImpl->Value(Id::IntervalDuration); }

// A history on the history core: its sampling settings, its two sample
// lists, and the refreshable members. `Index` is the index type the class
// declares for its by-index getters.
#define LW_HISTORY_FORWARDERS(Class, Sample, Index)                                              \
    int64_t Class::SamplingIntervalDurationGet() const { return fImpl->SamplingInterval(); }     \
    int64_t Class::SamplingBufferLengthGet() const { return fImpl->SamplingBufferLength(); }     \
    void Class::SamplingIntervalDurationSet(int64_t ns) { fImpl->SamplingIntervalSet(ns); }      \
    void Class::SamplingBufferLengthSet(int64_t length) { fImpl->SamplingBufferLengthSet(length); } \
    std::vector<Sample*> Class::CumulativeGet() const { return fImpl->Cumulative(); }            \
    Sample* Class::CumulativeGetByIndex(Index i) const { return fImpl->CumulativeByIndex(i); }   \
    Sample* Class::CumulativeGetByTime(int64_t t) const { return fImpl->CumulativeByTime(t); }   \
    Sample* Class::CumulativeLatestGet() const { return fImpl->CumulativeLatest(); }             \
    size_t Class::CumulativeLengthGet() const { return fImpl->CumulativeLength(); }              \
    std::vector<Sample*> Class::IntervalGet() const { return fImpl->Interval(); }                \
    Sample* Class::IntervalGetByIndex(Index i) const { return fImpl->IntervalByIndex(i); }       \
    Sample* Class::IntervalGetByTime(int64_t t) const { return fImpl->IntervalByTime(t); }       \
    Sample* Class::IntervalLatestGet() const { return fImpl->IntervalLatest(); }                 \
    size_t Class::IntervalLengthGet() const { return fImpl->IntervalLength(); }                  \
    LW_REFRESHABLE_FORWARDERS(Class)
