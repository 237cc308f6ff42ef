"""Area `SizeDistribution`: the size-distribution triggers of a port, which
count the matching frames the port receives per frame size, with separate
counts below and above the tracked sizes (the 'rx' setting 'size_range';
see `_receive.py`; the filter rule is `_analyser.py`'s).

| command | arguments | reply; refusals |
|---|---|---|
| SizeDistribution.Create | [port id] | new trigger id (class SizeDistribution, a child of the port); not a port: TechnicalError "Remote object not found: <id>" |
| SizeDistribution.SetFilter | [trigger id, STRING filter] | none; a refused filter: BadFilter |
| SizeDistribution.ClearCounters | [trigger id] | none; the counts and the per-size counts start again from 0 |
| SizeDistribution.Destroy | [trigger id] | none; unknown ids tolerated |

The trigger's data: 'filter', 'clears', 'counts', 'sizes' ({"<size>":
frames}).
"""

from . import _analyser


def register(registry):
    _analyser.register_analyser(registry, 'SizeDistribution', 'SizeDistribution', 'Create',
                                'ClearCounters')
