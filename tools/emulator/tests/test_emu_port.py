"""The port area: MDL, start and stop, counters, MAC address and
capabilities; in process, and through a socket for the configuration that
tests send over the control channel."""

import pytest

from lwemu import codec
from lwemu.client import RawClient
from lwemu.codec import I32, I64, L, STR
from lwemu.errors import ServerError

TWO_INTERFACES = [
    {'type': 'trunk', 'interfaces': [{}]},
    {'type': 'nontrunk', 'interfaces': [{}, {'max_mdl': 1600}]},
]


@pytest.mark.parametrize('interface,value,accepted', [
    (0, 60, True), (0, 59, False), (0, 9010, True), (0, 9011, False),
    (1, 9014, True), (1, 9015, False),
    (2, 1600, True), (2, 1601, False),
    (0, -1, False),   # 4294967295 as the client sends it
    (0, 0, False),
])
def test_mdl_is_bounded_by_the_interface(served, interface, value, accepted):
    served.reset(equipment=TWO_INTERFACES)
    port = served.port(interface)
    maximum = served.call('Port.GetMaximumMDL', port)
    assert maximum == I32([9010, 9014, 1600][interface])
    assert served.call('Port.GetMDL', port) == I32(1514)
    if accepted:
        assert served.call('Port.SetMDL', port, I32(value)) is None
        assert served.call('Port.GetMDL', port) == I32(value)
    else:
        with pytest.raises(ServerError) as refused:
            served.call('Port.SetMDL', port, I32(value))
        assert refused.value.names[-1] == 'InvalidConfig'
        assert str(value) in refused.value.message
        assert served.call('Port.GetMDL', port) == I32(1514)  # unchanged


def test_start_stop_and_counter_resets_act_on_that_port_only(served):
    port, other = served.port(), served.port()
    for command, running, resets in [('Port.Start', True, 0), ('Port.ResetCounters', True, 1),
                                     ('Port.ResetCounters', True, 2), ('Port.Stop', False, 2),
                                     ('Port.Stop', False, 2)]:
        assert served.call(command, port) is None
        assert (served.data(port)['running'], served.data(port)['counter_resets']) == (running, resets)
    assert (served.data(other)['running'], served.data(other)['counter_resets']) == (False, 0)
    interface = L(codec.pack_id(served.interfaces()[0]))
    for command in ('Port.Start', 'Port.ResetCounters', 'Port.GetMDL', 'Port.SetMAC'):
        with pytest.raises(ServerError, match='Remote object not found'):
            served.call(command, *interface.items, STR('00:11:22:33:44:55'))


@pytest.mark.parametrize('text,stored', [
    ('00:11:22:33:44:55', '00:11:22:33:44:55'),
    ('0:1:2:a:b:c', '00:01:02:0a:0b:0c'),
    ('00-11.22:33-44.55', '00:11:22:33:44:55'),
    ('0011.2233.4455', '00:11:22:33:44:55'),
    ('A0B1C2D3E4F5', 'a0:b1:c2:d3:e4:f5'),
    ('00:11:22:33:44', None),
    ('00:11:22:33:44:55:66', None),
    ('00AA:BBCCDDEE', None),
    ('00:11:22:33:44:5g', None),
    (' 00:11:22:33:44:55', None),
    ('', None),
])
def test_mac_forms(served, text, stored):
    port = served.port()
    served.call('Port.SetMAC', port, STR('02:00:00:00:00:01'))
    if stored is None:
        with pytest.raises(ServerError) as refused:
            served.call('Port.SetMAC', port, STR(text))
        assert (refused.value.names[-1], refused.value.message) == ('BadMACAddress', text)
        stored = '02:00:00:00:00:01'
    else:
        assert served.call('Port.SetMAC', port, STR(text)) is None
    assert served.emu.store.get(port.items[0]).attrs['MAC'] == STR(stored)


def test_capability_records_travel_in_their_kinds(served):
    port = served.port()
    assert served.call('Port.CapabilitiesGet', port) == L(L(), L(), L())
    served.reset(capabilities={
        'booleans': [[1, False, 'server IPv4', '2.1.0'], [1, True, 'again', '2.2.0']],
        'strings': [[120, 'yes', 'restart', '2.3.0']],
    })
    port = served.port()
    assert served.call('Port.CapabilitiesGet', port) == L(
        L(L(I32(1), I32(0), STR('server IPv4'), STR('2.1.0')),
          L(I32(1), I32(1), STR('again'), STR('2.2.0'))),
        L(),
        L(L(I32(120), STR('yes'), STR('restart'), STR('2.3.0'))))


@pytest.mark.parametrize('capabilities', [
    {'floats': []},
    {'booleans': [[1, 1, 'an integer', '2.0.0']]},
    {'integers': [[3, True, 'a boolean', '2.0.0']]},
    {'integers': [[3, 4, 'no version']]},
    {'strings': [['120', 'x', 'd', 'v']]},
    [],
])
def test_bad_capability_configuration_is_refused(served, capabilities):
    with pytest.raises(ValueError):
        served.reset(capabilities=capabilities)
    assert served.call('Port.CapabilitiesGet', served.port()) == L(L(), L(), L())


def test_port_destroy_takes_its_layer_3_along(served):
    port, other = served.port(), served.port()
    ipv4 = served.call('IPv4.AddIPv4Protocol', port)
    ipv6 = served.call('IPv6.AddIPv6Protocol', other)
    assert served.call('Port.Destroy', port) is None
    with pytest.raises(ServerError, match='Remote object not found'):
        served.call('IPv4.GetIP', ipv4)
    assert served.call('IPv6.GetGateway', ipv6) == STR('')


@pytest.mark.parametrize('ids', ['int', 'string'])
def test_configuration_from_the_control_channel(emulator, ids):
    """The per-test profile a test sends as JSON: capability records, the
    handshake without the optional commands, held replies."""
    emulator.reset(ids=ids, capabilities={'integers': [[3, 2, 'stacking', '2.0.0']]})
    optional = ('Port.CapabilitiesGet', 'VLAN.GetCount', 'Interface.GetSpeed')
    with RawClient(emulator.port) as client:
        assert set(optional) <= set(client.handshake())
        interface = codec.read_ids(client.call('Server.GetInterfaces').payload.items[0].items[2])[0]
        port = client.call('Port.Create', L(codec.pack_id(interface), STR('me@lab'))).payload
        assert port.kind == ('INT64' if ids == 'int' else 'STRING')
        reply = client.call('Port.CapabilitiesGet', L(port))
        assert reply.payload == L(L(), L(L(I32(3), I64(2), STR('stacking'), STR('2.0.0'))), L())

        emulator.drop_commands(*optional)
        assert not set(optional) & set(client.handshake())
        assert client.call('Port.CapabilitiesGet', L(port)).error == (
            ['UnknownCommand'], 'Port.CapabilitiesGet')

        emulator.delay('Port.GetMDL', 0.2)
        first = client.send('Port.GetMDL', L(port))
        second = client.send('Port.GetMaximumMDL', L(port))
        replies = [client.recv(), client.recv()]
        assert [r.message_id for r in replies] == [second, first]  # the held one last
        assert replies[1].payload == I32(1514)
    requests = emulator.journal('Port.CapabilitiesGet')
    assert [r.args for r in requests] == [L(port), L(port)]
