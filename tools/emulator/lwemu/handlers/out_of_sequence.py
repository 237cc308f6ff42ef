"""Area `OutOfSequence`: the out-of-sequence analysers of a port, which read
the sequence-number tag of the matching frames the port receives (see
`_receive.py` for the counts and the injected loss and reordering;
`_analyser.py` for the filter rule and the tag commands' refusals).

| command | arguments | reply; refusals |
|---|---|---|
| OutOfSequence.Create | [port id] | new analyser id (class OutOfSequence, a child of the port); not a port: TechnicalError "Remote object not found: <id>" |
| OutOfSequence.SetFilter | [analyser id, STRING filter] | none; a refused filter: BadFilter |
| OutOfSequence.ClearCounters | [analyser id] | none; the counts start again from 0 |
| OutOfSequence.SetTagFormat | [analyser id, LIST[INT32 tag type, INT32 format code]] | none; InvalidConfig |
| OutOfSequence.SetTagMetrics | [analyser id, LIST[INT32 length, INT32 alignment]] | none; InvalidConfig |
| OutOfSequence.SetTagPosition | [analyser id, INT32 position] | none; InvalidConfig |
| OutOfSequence.SetDefaultTagFormat, SetDefaultTagMetrics, SetDefaultTagPosition | [analyser id] | none |
| OutOfSequence.GetTagFormat | [analyser id] | LIST[INT32 tag type, INT32 format code]: {1, 1} at first |
| OutOfSequence.GetTagMetrics | [analyser id] | LIST[INT32 length, INT32 alignment]: {8, 1} at first |
| OutOfSequence.GetTagPosition | [analyser id] | INT32: 8 at first (the tag length) |
| OutOfSequence.Destroy | [analyser id] | none; unknown ids tolerated |

The analyser's data: 'filter', 'clears', 'tag' ({'type', 'format',
'length', 'alignment', 'position'}, position None while it follows the
length), 'counts', 'sequence' (valid frames seen per sending frame).
"""

from . import _analyser


def register(registry):
    _analyser.register_analyser(registry, 'OutOfSequence', 'OutOfSequence', 'Create',
                                'ClearCounters', tagged=True)
