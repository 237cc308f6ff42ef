"""Object store and the generic create/set/get/destroy commands, without
sockets."""

import pytest

from lwemu import codec
from lwemu.codec import I32, I64, L, STR
from lwemu.emulation import Emulation
from lwemu.errors import ServerError
from lwemu.registry import Context, Registry
from lwemu.store import DataSetting, ObjectClass, ObjectStore, accessors


def test_identifiers_in_both_forms():
    ints = ObjectStore('int')
    strings = ObjectStore('string')
    a, b = ints.create('A'), ints.create('A')
    assert isinstance(a.id, int) and a.id != b.id
    s = strings.create('A')
    assert isinstance(s.id, bytes) and strings.find(s.id) is s
    with pytest.raises(ValueError):
        ObjectStore('uuid')


def test_destroy_takes_the_subtree_and_tolerates_unknown_ids():
    store = ObjectStore()
    root = store.create('Root')
    child = store.create('Child', parent=root.id)
    grandchild = store.create('Child', parent=child.id)
    other = store.create('Root')
    assert store.destroy(root.id) == 3
    assert store.find(grandchild.id) is None and store.find(other.id) is other
    assert store.destroy(root.id) == 0
    assert store.destroy(b'never') == 0


def test_lookup_by_class_and_owner():
    store = ObjectStore()
    a = store.create('A', owner=1)
    store.create('B', parent=a.id, owner=1)
    keep = store.create('A', owner=2)
    assert store.find(a.id, 'B') is None
    with pytest.raises(ServerError) as err:
        store.get(a.id, 'B')
    assert err.value.names == ['TechnicalError']
    assert err.value.message == 'Remote object not found: %d' % a.id
    with pytest.raises(ServerError):
        store.create('C', parent=12345)
    assert store.destroy_owned(1) == 2
    assert store.objects() == [keep]


@pytest.fixture
def widgets():
    """An emulation with one generic class, and a call helper."""
    registry = Registry()
    registry.object_class(ObjectClass('Box', create='Box.Create', destroy='Box.Destroy'))
    registry.object_class(ObjectClass(
        'Widget', create='Widget.Create', destroy='Widget.Destroy', parents='Box',
        attributes=accessors('Widget', {'Size': I32(64), 'Name': STR('w')})))
    emu = Emulation(registry)

    def call(command, *args, session=1):
        return emu.run(Context(emu, session, 1, command), L(*args))
    return emu, call


def test_generic_class_commands(widgets):
    emu, call = widgets
    box = codec.read_id(call('Box.Create'))
    widget = call('Widget.Create', I64(box), STR('extra'))
    wid = codec.read_id(widget)
    assert emu.store.get(wid).data['create_args'] == [STR('extra')]
    assert call('Widget.GetSize', widget) == I32(64)        # class default
    assert call('Widget.SetSize', widget, I32(128)) is None
    assert call('Widget.GetSize', widget) == I32(128)
    call('Widget.SetName', widget, STR('a'), I32(2))          # several values: one LIST
    assert call('Widget.GetName', widget) == L(STR('a'), I32(2))
    assert call('Box.Destroy', I64(box)) is None              # takes the widget along
    with pytest.raises(ServerError, match='Remote object not found'):
        call('Widget.GetSize', widget)
    assert call('Widget.Destroy', widget) is None             # unknown id tolerated


@pytest.mark.parametrize('command,args', [
    ('Widget.Create', [I64(999)]),          # unknown parent
    ('Widget.Create', []),                  # parent missing
    ('Widget.Create', [I32(1)]),            # wrong kind of identifier
    ('Widget.GetSize', [I64(999)]),
    ('Widget.SetSize', []),
])
def test_generic_class_refusals(widgets, command, args):
    emu, call = widgets
    with pytest.raises((ServerError, codec.ArgumentError)):
        call(command, *args)
    assert emu.store.objects('Widget') == []


def test_registry_refuses_duplicates():
    registry = Registry()
    registry.command('A.B', lambda ctx, args: None)
    with pytest.raises(ValueError):
        registry.command('A.B', lambda ctx, args: None)
    with pytest.raises(ValueError):
        registry.default_config('x', 1) or registry.default_config('x', 2)


def test_bad_equipment_config_keeps_the_previous_state():
    emu = Emulation()
    before = [o.id for o in emu.store.objects()]
    for config in ({'equipment': ['not an object']}, {'service': {'colour': 'x'}},
                   {'ids': 'uuid'}, {'nonsense': 1}):
        with pytest.raises(ValueError):
            emu.reset(config)
        assert [o.id for o in emu.store.objects()] == before
    emu.reset({'ids': 'string'})
    assert all(isinstance(o.id, bytes) for o in emu.store.objects())


def _positive(value, what):
    if value < 1:
        raise ServerError('InvalidConfig', '%s %d' % (what, value))
    return value * 10  # what the check gives is what is stored


def _ordered(setting):
    if setting['high'] <= setting['low']:
        raise ServerError('InvalidConfig', 'not ordered')


@pytest.fixture
def ranges():
    """An emulation whose 'Gadget' has one two-value setting; the call
    helper answers the reply or the refusal, the gadget's data after it and
    how often the after-store hook ran."""
    registry = Registry()
    stores = []
    registry.object_class(ObjectClass(
        'Gadget', create='Gadget.Create', on_create=lambda ctx, obj, args: obj.data.update(range=None),
        attributes={'Range': DataSetting('range', 'Gadget.SetRange', codec.read_int64, (
            ('low', 'low value', _positive), ('high', 'high value', None)),
            kind='span', check_all=_ordered, then=stores.append)}))
    emu = Emulation(registry)
    gadget = emu.run(Context(emu, 1, 1, 'Gadget.Create'), L())

    def call(*values):
        try:
            outcome = emu.run(Context(emu, 1, 2, 'Gadget.SetRange'), L(gadget, *values))
        except ServerError as error:
            outcome = (error.names[-1], error.message)
        except codec.ArgumentError as error:
            outcome = ('argument', str(error))
        [obj] = emu.store.objects('Gadget')
        return outcome, obj.data['range'], len(stores)
    return call


@pytest.mark.parametrize('values,outcome', [
    # Each value is checked as soon as it is read: a refused first value
    # answers before the missing or mistyped second one.
    ([I64(0)], ('InvalidConfig', 'low value 0')),
    ([I64(0), I32(1)], ('InvalidConfig', 'low value 0')),
    ([I64(1)], ('argument', 'high value: missing argument 2')),
    ([I64(1), I32(9)], ('argument', 'high value: expected INT64, got INT32[9]')),
    # The whole setting is checked after its last value.
    ([I64(2), I64(20)], ('InvalidConfig', 'not ordered')),
])
def test_a_refused_data_setting_keeps_the_stored_one(ranges, values, outcome):
    assert ranges(I64(1), I64(50)) == (None, {'kind': 'span', 'low': 10, 'high': 50}, 1)
    assert ranges(*values) == (outcome, {'kind': 'span', 'low': 10, 'high': 50}, 1)


def test_a_data_setting_stores_its_fields_as_checked_and_ignores_further_arguments(ranges):
    assert ranges(I64(3), I64(31), STR('more')) == (None, {'kind': 'span', 'low': 30, 'high': 31}, 1)
    assert ranges(I64(2), I64(21)) == (None, {'kind': 'span', 'low': 20, 'high': 21}, 2)
