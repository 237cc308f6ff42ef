/* Documentation texts of the out-of-sequence analyser. */

LW_DOC(API::OutOfSequence::FilterSet, "Sets the BPF filter that selects the frames whose sequence is checked.

A new filter resets the counters and invalidates the history. The text goes
to the server as it is; the server compiles it.

Parameters:
  bpfstring: the filter text; '' takes every frame

Raises:
  ConfigError: 'Bad filter' when the filter does not compile

Example:
  analyser.FilterSet('udp and dst port 4000')
")
LW_DOC(API::OutOfSequence::FilterGet, "Returns the installed BPF filter text.

Returns:
  str: the filter the server last accepted ('' at first)

Example:
  print(analyser.FilterGet())
")
LW_DOC(API::OutOfSequence::ResultClear, "Sets the counters to zero and empties the history.

Example:
  analyser.ResultClear()
")
LW_DOC(API::OutOfSequence::ResultGet, "Returns the accumulated counters.

The snapshot is made on the first call and refreshed with Refresh.

Returns:
  OutOfSequenceResultSnapshot

Example:
  print(analyser.ResultGet().PacketCountOutOfSequenceGet())
")
LW_DOC(API::OutOfSequence::ResultHistoryGet, "Returns the cumulative and interval counters over time.

Returns:
  OutOfSequenceResultHistory

Example:
  print(analyser.ResultHistoryGet().CumulativeLengthGet())
")
