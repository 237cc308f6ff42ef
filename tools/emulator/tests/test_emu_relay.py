"""The relay profile: devices, users, locks over two connections, the
scenario's states on the clock, held replies and the network records."""

import pytest

from lwemu import codec
from lwemu.client import RawClient
from lwemu.codec import I32, I64, L, STR

from lwemu.fixture import relay_emulator, relay_emulator_pool  # noqa: F401  (fixtures)


class Refused(Exception):
    pass


@pytest.fixture
def clients(relay_emulator):
    opened = []

    def connect():
        client = RawClient(relay_emulator.port)
        opened.append(client)
        return client
    yield connect
    for client in opened:
        client.close()


def call(client, command, *args):
    """The payload of a code-100 reply; Refused with the error names."""
    reply = client.call(command, L(*args))
    if reply.code != 100:
        raise Refused(*reply.error)
    return reply.payload


def test_relay_serves_only_its_own_areas(relay_emulator):
    names = relay_emulator.commands()
    assert 'RDDaemon.GetDevices' in names and 'MobileDevice.TryLock' in names
    assert not any(n.startswith('Server.') or n.startswith('Port.') for n in names)


def test_devices_users_and_one_object_per_connection_and_device(relay_emulator, clients):
    a, b = clients(), clients()
    ids = call(a, 'RDDaemon.GetDevices', STR('alice@lab'))
    created = call(a, 'MobileDevice.Create', STR('em-phone-1'), STR('alice@lab'))
    assert codec.read_ids(ids)[0] == codec.read_id(created)
    call(b, 'MobileDevice.Create', STR('em-phone-2'), STR('bob@lab'))
    users = call(a, 'RDDaemon.GetUsers')
    uuids = users.items[0].items
    assert len(uuids) == 2 and list(uuids) == sorted(uuids)
    assert [n.items for n in users.items[1].items] == [(b'alice@lab',), (b'bob@lab',)]
    assert call(a, 'RDDaemon.GetRegisteredDeviceIdentifiers').items == (b'em-phone-1', b'em-phone-2')
    assert call(a, 'RDDaemon.GetDeviceListSize').items == (2,)


def test_locks_between_two_connections(relay_emulator, clients):
    a, b = clients(), clients()
    da = call(a, 'MobileDevice.Create', STR('em-phone-1'), STR('alice@lab'))
    db = call(b, 'MobileDevice.Create', STR('em-phone-1'), STR('bob@lab'))
    call(a, 'MobileDevice.Lock', da, I32(1))
    assert call(b, 'MobileDevice.LockOwnerGet', db).items == (b'alice@lab',)
    assert call(b, 'MobileDevice.LockIsOwner', db).items == (0,)
    cases = [
        (b, 'MobileDevice.Lock', (db, I32(1)), 'DeviceAlreadyLocked'),
        (b, 'MobileDevice.Lock', (db, I32(0)), 'DeviceNotLocked'),
        (b, 'MobileDevice.Prepare', (db,), 'DeviceNotLocked'),
    ]
    for client, command, args, error in cases:
        with pytest.raises(Refused) as failure:
            call(client, command, *args)
        assert error in str(failure.value), (command, error)
    # Compare-and-set: expected state wrong, then right.
    assert call(b, 'MobileDevice.TryLock', db, I32(1), I32(0)).items == (0,)
    a.close()
    # The close reaches the emulator before b's next request is served.
    relay_emulator.request('ping')
    assert call(b, 'MobileDevice.TryLock', db, I32(1), I32(0)).items == (1,)
    assert call(b, 'MobileDevice.StateGet', db).items == (300,)


def test_scenario_states_follow_the_clock(relay_emulator, clients):
    relay_emulator.advance(ns=0)
    a = clients()
    d = call(a, 'MobileDevice.Create', STR('em-phone-1'), STR('alice@lab'))
    assert call(a, 'MobileDevice.StateGet', d).items == (200,)
    call(a, 'MobileDevice.Lock', d, I32(1))
    now = call(a, 'RDDaemon.GetCurrentTimestamp').items[0]
    start = call(a, 'RDDaemon.StartMobileDevices', codec.pack_ids([codec.read_id(d)])).items[0]
    assert start == now + 1000000000
    assert call(a, 'MobileDevice.StateGet', d).items == (500,)
    relay_emulator.advance(seconds=1)
    assert call(a, 'MobileDevice.StateGet', d).items == (400,)
    assert call(a, 'MobileDevice.GetHeartbeatCount', d).items == (1,)
    call(a, 'MobileDevice.Stop', d)
    assert call(a, 'MobileDevice.StateGet', d).items == (300,)


def test_held_reply_waits_while_others_answer(relay_emulator, clients):
    a = clients()
    d = call(a, 'MobileDevice.Create', STR('em-phone-1'), STR('alice@lab'))
    call(a, 'MobileDevice.Lock', d, I32(1))
    relay_emulator.hold('MobileDevice.Prepare')
    held = a.send('MobileDevice.Prepare', L(d))
    relay_emulator.wait_requests(1, 'MobileDevice.Prepare')
    assert call(a, 'MobileDevice.LockGet', d).items == (1,)
    assert relay_emulator.release('MobileDevice.Prepare') == 1
    reply = a.recv()
    assert reply.message_id == held and reply.code == 100


def test_network_records_and_raw_values(relay_emulator, clients):
    a = clients()
    d = call(a, 'MobileDevice.Create', STR('em-phone-1'), STR('alice@lab'))
    ext = call(a, 'MobileDevice.NetworkInfoExtendGet', d)
    wifi = ext.items[2].items[1]
    assert wifi.items[0].items == (300,) and wifi.items[1].items == (b'wlan0',)
    assert wifi.items[8].items[1].items == (b'lab-net', b'02:00:5e:30:ff:01')
    relay_emulator.set_device('em-phone-1', state=600, os=600,
                              interfaces=[{'type': 300, 'name': 'wlan0', 'ints': {'100': -80}}])
    assert call(a, 'MobileDevice.StateGet', d).items == (600,)
    assert call(a, 'MobileDevice.DeviceOsTypeGet', d).items == (600,)
    wifi = call(a, 'MobileDevice.NetworkInfoExtendGet', d).items[2].items[0]
    assert wifi.items[7].items[1].items == (-80,)
    assert wifi.items[8].items[1].items == (b'', b'')
