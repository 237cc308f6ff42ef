"""End to end through a raw socket: what a client sends when a script adds a
traffic server and reads its interfaces, users, time stamp and service
information."""

import time

import pytest

from lwemu import codec
from lwemu.client import RawClient
from lwemu.codec import I32, I64, L, Node, STR

PROFILE = [
    'Interface.GetSpeed', 'Interface.GetSwitchId', 'Port.Create', 'Port.Destroy',
    'RPC.Server.GetCommands', 'Server.GetCurrentTimestamp', 'Server.GetInterfaces',
    'Server.GetMachineId', 'Server.GetSeries', 'Server.GetServiceID',
    'Server.GetServiceType', 'Server.GetType', 'Server.GetUsers', 'Server.GetVersion',
    'Server.StartPorts', 'Server.StopPorts',
]


def until(predicate, timeout=10):
    """Polls for a state the emulator reaches asynchronously."""
    deadline = time.monotonic() + timeout
    while not predicate():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.01)
    return True


def descriptors(client):
    reply = client.call('Server.GetInterfaces')
    assert reply.code == 100
    return reply.payload.items


def interface_ids(client):
    return [i for d in descriptors(client) for i in codec.read_ids(d.items[2])]


def test_handshake_lists_the_profile_in_byte_order(emulator):
    with RawClient(emulator.port) as client:
        names = client.handshake()
    assert names == sorted(names, key=str.encode)
    assert set(PROFILE) <= set(names)


@pytest.mark.parametrize('ids', ['int', 'string'])
def test_interface_descriptors(emulator, ids):
    emulator.reset(ids=ids)
    kind = 'INT64' if ids == 'int' else 'STRING'
    with RawClient(emulator.port) as client:
        trunk, nontrunk = descriptors(client)
    for d in (trunk, nontrunk):
        assert [n.kind for n in d.items] == [kind, kind, kind] + ['STRING'] * 5
        assert d.items[0] == trunk.items[0]  # one server
    assert [codec.read_text(n) for n in trunk.items[3:5]] == ['trunk', 'Online']
    assert [codec.read_text(n) for n in nontrunk.items[3:5]] == ['nontrunk', 'Online']
    assert len(trunk.items[2]) == 4 and len(nontrunk.items[2]) == 1
    assert trunk.items[5] != nontrunk.items[5]  # distinct MAC addresses
    all_ids = [d.items[1].items[0] for d in (trunk, nontrunk)] + \
        list(trunk.items[2].items) + list(nontrunk.items[2].items)
    assert len(set(all_ids)) == 7


def test_configured_equipment(emulator):
    emulator.reset(equipment=[
        {'type': 'trunk', 'mac': 'aa', 'interfaces': [{}] * 48},
        {'type': 'usb', 'mac': 'bb', 'link': 'Unplugged', 'interfaces': []},
        {'type': 'Trunk', 'mac': 'cc'},
    ])
    with RawClient(emulator.port) as client:
        d = descriptors(client)
        assert [len(x.items[2]) for x in d] == [48, 0, 0]
        assert d[1].items[2] == Node('INT32')  # the empty identifier list
        assert codec.read_text(d[2].items[3]) == 'Trunk'
        speed = client.call('Interface.GetSpeed', L(I64(codec.read_ids(d[0].items[2])[47])))
        assert speed.payload == I64(1000000000)


def test_service_information(emulator):
    expected = {
        'Server.GetVersion': '2.10.1', 'Server.GetMachineId': 'em-0a1000',
        'Server.GetServiceID': 'loadweaver:em-0a1000', 'Server.GetServiceType': 'Loadweaver',
        'Server.GetSeries': 'EM-2000', 'Server.GetType': 'Loadweaver EM-2000',
    }
    with RawClient(emulator.port) as client:
        for command, text in expected.items():
            assert client.call(command).payload == STR(text), command
    emulator.reset(service={'type': 'Loadweaver'})
    with RawClient(emulator.port) as client:
        assert client.call('Server.GetType').payload == STR('Loadweaver')
        assert client.call('Server.GetVersion').payload == STR('2.10.1')


def test_timestamp_is_int64_nanoseconds(emulator):
    with RawClient(emulator.port) as client:
        first = client.call('Server.GetCurrentTimestamp').payload
        second = client.call('Server.GetCurrentTimestamp').payload
    assert first.kind == second.kind == 'INT64'
    assert 0 < first.items[0] <= second.items[0]


def test_interface_queries(emulator):
    with RawClient(emulator.port) as client:
        trunk_member, nontrunk = interface_ids(client)[0], interface_ids(client)[-1]
        assert client.call('Interface.GetSpeed', L(I64(trunk_member))).payload == I64(1000000000)
        assert client.call('Interface.GetSpeed', L(I64(nontrunk))).payload == I64(10000000000)
        assert client.call('Interface.GetSwitchId', L(I64(trunk_member))).payload == I64(1)
        unknown = client.call('Interface.GetSpeed', L(I64(424242)))
        assert unknown.code == 101
        assert unknown.error == (['TechnicalError'], 'Remote object not found: 424242')


def test_users_follow_the_ports_of_each_connection(emulator):
    with RawClient(emulator.port) as alice, RawClient(emulator.port) as bob:
        first, second = interface_ids(alice)[:2]
        ports = [alice.call('Port.Create', L(I64(first), STR('alice@lab'))).payload,
                 alice.call('Port.Create', L(I64(first), STR('alice@lab'))).payload,
                 bob.call('Port.Create', L(I64(first), STR('bob@lab'))).payload,
                 bob.call('Port.Create', L(I64(second), STR('bob@lab'))).payload]
        assert all(p.kind == 'INT64' for p in ports) and len(set(ports)) == 4
        users = alice.call('Server.GetUsers').payload
        assert users == L(I64(first, second), L(STR('alice@lab', 'bob@lab'), STR('bob@lab')))
        # destroy: the port goes, an unknown id is tolerated
        assert alice.call('Port.Destroy', L(ports[0])).code == 100
        assert alice.call('Port.Destroy', L(ports[0])).code == 100
        assert len(emulator.objects('Port')) == 3
        bob.close()
        # bob's ports leave with his connection
        assert until(lambda: len(emulator.objects('Port')) == 1)
        assert alice.call('Server.GetUsers').payload == L(I64(first), L(STR('alice@lab')))


def test_users_of_an_idle_server(emulator):
    with RawClient(emulator.port) as client:
        assert client.call('Server.GetUsers').payload == L(Node('INT32'), L())


def test_port_create_refusals(emulator):
    with RawClient(emulator.port) as client:
        interface = interface_ids(client)[0]
        for args in (L(I64(999), STR('x')), L(I64(interface)), L(I32(interface), STR('x'))):
            reply = client.call('Port.Create', args)
            assert reply.code == 101 and reply.error[0] == ['TechnicalError'], args
    assert emulator.objects('Port') == []


def test_start_and_stop_ports(emulator):
    with RawClient(emulator.port) as client:
        interface = interface_ids(client)[0]
        port = client.call('Port.Create', L(I64(interface), STR('me@here'))).payload
        assert client.call('Server.StartPorts', L(Node('INT32'))).code == 100  # empty list
        assert client.call('Server.StartPorts', L(I64(port.items[0], port.items[0]))).code == 100
        assert emulator.objects('Port')[0]['data']['running'] is True
        refused = client.call('Server.StopPorts', L(I64(port.items[0], 31337)))
        assert refused.code == 101
        assert emulator.objects('Port')[0]['data']['running'] is True  # nothing changed
        assert client.call('Server.StopPorts', L(port)).code == 100
        assert emulator.objects('Port')[0]['data']['running'] is False


def test_string_identifiers_come_back_in_string_form(emulator):
    emulator.reset(ids='string')
    with RawClient(emulator.port) as client:
        interface = interface_ids(client)[0]
        assert isinstance(interface, bytes)
        port = client.call('Port.Create', L(STR(interface), STR('me@here'))).payload
        assert port.kind == 'STRING'
        assert client.call('Server.GetUsers').payload == L(STR(interface), L(STR('me@here')))
        assert client.call('Server.StartPorts', L(port)).code == 100
