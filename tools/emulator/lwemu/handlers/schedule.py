"""Areas `Schedule` and `ScheduleGroup`: server-side schedules (an action
the server carries out by itself after an initial wait), and the group
requests that prepare, start and stop streams and schedules together.

The client library makes schedules only through their owners (the HTTP
client's page request, the IGMP and MLD sessions). Until those are served,
the emulator offers a test-only owner and schedule kind in the `Test` area,
for the test-support module:

| command | arguments | reply |
|---|---|---|
| Test.Schedulable.Create | [port id] | new test schedulable id (a child of the port) |
| Test.Schedulable.Destroy | [test schedulable id] | none; unknown ids tolerated |
| Test.Schedulable.CreateSchedule | [owner id]: a test schedulable, or a port | new schedule id (class TestSchedule, a child of the owner) |

A schedule goes with its owner (and the owner with its port). The commands
of every schedule kind (each takes the schedule's id first and answers
nothing):

| command | arguments after the id | effect |
|---|---|---|
| Schedule.SetInitialTimeToWait | INT64 ns (0 at first) | kept for the next start; negative: InvalidConfig |
| Schedule.Prepare | | state 'prepared' |
| Schedule.Start | | state 'started', the action due at clock + wait; a started schedule goes on as it is |
| Schedule.Stop | | state 'stopped'; a schedule that was not started stays as it is (no error) |
| Schedule.Destroy | | removes it; unknown ids tolerated (the client does not wait for it) |

The schedule's data: 'wait', 'state' ('configured', 'prepared', 'started',
'stopped'), 'due' (clock reading in ns at which the started action is
carried out, None otherwise) and the counts 'prepares', 'starts', 'stops'.
The emulator carries out no action itself.

Group requests, each [id array] of one server's members, answering nothing:

| command | streams | schedules |
|---|---|---|
| ScheduleGroup.Prepare | 'prepares' counted | as "Schedule.Prepare" |
| ScheduleGroup.Start | started as by "Stream.Start" | as "Schedule.Start" |
| ScheduleGroup.Stop | stopped as by "Stream.Stop" | as "Schedule.Stop" |

The areas add classes of their own (the HTTP clients, `http.py`) with
`group_kind`. Every identifier must name a stream, a schedule or such an
object of this server: an unknown
one (or one of another class, a port say) refuses the whole request with
TechnicalError "Remote object not found: <id>", as for any unknown
identifier, and nothing changes. The empty list (INT32 []) is accepted and
changes nothing.
"""

from .. import codec
from ..errors import ServerError
from ..store import ObjectClass
from . import _traffic

# Classes the "Schedule.*" commands act on; the areas of concrete schedule
# kinds add theirs through `schedule_kind`.
SCHEDULE_KINDS = ['TestSchedule']
GROUP_STREAMS = ('Stream',)
# Further classes a group request takes, each with its three actions
# (emulation, object): the areas add theirs through `group_kind`.
GROUP_KINDS = {}


def schedule_kind(name):
    if name not in SCHEDULE_KINDS:
        SCHEDULE_KINDS.append(name)


def group_kind(name, prepare_action, start_action, stop_action):
    GROUP_KINDS[name] = {'prepare': prepare_action, 'start': start_action, 'stop': stop_action}


def new_schedule_data(schedule):
    schedule.data.update({'wait': 0, 'state': 'configured', 'due': None,
                          'prepares': 0, 'starts': 0, 'stops': 0})


def _schedule_of(ctx, args):
    return ctx.store.get(codec.read_id(codec.arg(args, 0, 'schedule')), SCHEDULE_KINDS)


def prepare(emulation, schedule):
    data = schedule.data
    data['prepares'] += 1
    if data['state'] != 'started':
        data['state'] = 'prepared'


def start(emulation, schedule):
    data = schedule.data
    if data['state'] == 'started':
        return
    data.update(state='started', due=emulation.clock.now() + data['wait'], starts=data['starts'] + 1)


def stop(emulation, schedule):
    data = schedule.data
    if data['state'] != 'started':
        return
    data.update(state='stopped', due=None, stops=data['stops'] + 1)


def _set_wait(ctx, args):
    schedule = _schedule_of(ctx, args)
    wait = codec.read_int64(codec.arg(args, 1, 'initial time to wait'), 'initial time to wait')
    if wait < 0:
        raise ServerError('InvalidConfig', 'initial time to wait out of range: %d (at least 0)' % wait)
    schedule.data['wait'] = wait


def _on_schedule(action):
    def handler(ctx, args):
        action(ctx.emulation, _schedule_of(ctx, args))
    return handler


def _destroy_schedule(ctx, args):
    schedule = ctx.store.find(codec.read_id(codec.arg(args, 0, 'schedule')), SCHEDULE_KINDS)
    if schedule is not None:
        ctx.store.destroy(schedule.id)


# -- groups ----------------------------------------------------------------

def _prepare_stream(emulation, stream):
    stream.data['prepares'] = stream.data.get('prepares', 0) + 1


def _start_stream(emulation, stream):
    _traffic.start(emulation, stream)


def _stop_stream(emulation, stream):
    _traffic.stop(stream)


def _group(stream_action, schedule_action, kind_action):
    def handler(ctx, args):
        ids = codec.read_ids(codec.arg(args, 0, 'member list'))
        # All known, or nothing changes.
        members = [ctx.store.get(i, GROUP_STREAMS + tuple(SCHEDULE_KINDS) + tuple(GROUP_KINDS)) for i in ids]
        for member in members:
            if member.cls in GROUP_STREAMS:
                stream_action(ctx.emulation, member)
            elif member.cls in GROUP_KINDS:
                GROUP_KINDS[member.cls][kind_action](ctx.emulation, member)
            else:
                schedule_action(ctx.emulation, member)
        return None
    return handler


TEST_SCHEDULABLE = ObjectClass('TestSchedulable', create='Test.Schedulable.Create',
                               destroy='Test.Schedulable.Destroy', parents='Port')
TEST_SCHEDULE = ObjectClass('TestSchedule', create='Test.Schedulable.CreateSchedule',
                            parents=('TestSchedulable', 'Port'),
                            on_create=lambda ctx, schedule, args: new_schedule_data(schedule))


def register(registry):
    registry.object_class(TEST_SCHEDULABLE)
    registry.object_class(TEST_SCHEDULE)
    registry.command('Schedule.SetInitialTimeToWait', _set_wait)
    registry.command('Schedule.Prepare', _on_schedule(prepare))
    registry.command('Schedule.Start', _on_schedule(start))
    registry.command('Schedule.Stop', _on_schedule(stop))
    registry.command('Schedule.Destroy', _destroy_schedule)
    registry.command('ScheduleGroup.Prepare', _group(_prepare_stream, prepare, 'prepare'))
    registry.command('ScheduleGroup.Start', _group(_start_stream, start, 'start'))
    registry.command('ScheduleGroup.Stop', _group(_stop_stream, stop, 'stop'))
