"""Area `Trigger`: the basic triggers of a port, which count the frames the
port receives that match their filter (see `_receive.py` for what they
count, `_analyser.py` for the filter rule).

| command | arguments | reply; refusals |
|---|---|---|
| Trigger.CreateBasic | [port id] | new trigger id (class Trigger, a child of the port); not a port: TechnicalError "Remote object not found: <id>" |
| Trigger.SetFilter | [trigger id, STRING filter] | none; a refused filter: BadFilter |
| Trigger.ClearCounters | [trigger id] | none; the counts start again from 0 (data 'clears' counts the clears) |
| Trigger.Destroy | [trigger id] | none; unknown ids tolerated |

The trigger's data: 'filter', 'clears', 'counts'. Its counts are read
through the control request `receive` and through the result commands of
`trigger_results.py`.
"""

from . import _analyser


def register(registry):
    _analyser.register_analyser(registry, 'Trigger', 'Trigger', 'CreateBasic', 'ClearCounters')
