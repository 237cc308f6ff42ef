"""The control channel end to end: scripted replies, the journal, waiting,
handshake edits and reset; and how the server treats broken input."""

import socket
import struct
import zlib

import pytest

from lwemu import codec, fixture
from lwemu.client import RawClient
from lwemu.codec import I32, I64, L, Node, STR
from lwemu.fixture import EmulatorError

VERSION = 'Server.GetVersion'


@pytest.mark.parametrize('script,expected', [
    (dict(kind='value', value=L(I64(1), STR('x'))), L(I32(100), L(I64(1), STR('x')))),
    (dict(kind='value'), L(I32(100), Node('INT32'))),
    (dict(kind='error', names='BadIPv4Address', message='no'),
     L(I32(101), L(STR('DomainError', 'ConfigError', 'BadIPAddress', 'BadIPv4Address'), STR('no')))),
    (dict(kind='error', names=['ConfigError', 'TechnicalError'], message='m'),
     L(I32(101), L(STR('ConfigError', 'TechnicalError'), STR('m')))),
    (dict(kind='error', names=[], message='empty list'), L(I32(101), L(Node('STRING'), STR('empty list')))),
    (dict(kind='error', names='NoSuchError'), L(I32(101), L(STR('NoSuchError'), STR('')))),
    (dict(kind='code', code=102), L(I32(102), Node('INT32'))),
    (dict(kind='code', code=-1, payload=STR('p')), L(I32(-1), STR('p'))),
    (dict(kind='tree', tree=L(I32(100))), L(I32(100))),
    (dict(kind='tree', tree=I64(5)), I64(5)),
])
def test_scripted_replies(emulator, script, expected):
    fields = {k: codec.to_json(v) if isinstance(v, Node) else v for k, v in script.items()}
    emulator.script(VERSION, **fields)
    with RawClient(emulator.port) as client:
        assert client.call(VERSION).tree == expected
        assert client.call(VERSION).payload == STR('2.10.1')  # used once, then normal


def test_script_counts_and_order(emulator):
    emulator.reply(VERSION, STR('a'), times=2)
    emulator.reply(VERSION, STR('b'))
    with RawClient(emulator.port) as client:
        got = [client.call(VERSION).payload for _ in range(4)]
        assert got == [STR('a'), STR('a'), STR('b'), STR('2.10.1')]
        emulator.reply_error(VERSION, 'SystemError', times=None)
        assert [client.call(VERSION).code for _ in range(3)] == [101] * 3
        emulator.clear_scripts(VERSION)
        assert client.call(VERSION).code == 100


def test_scripts_apply_to_the_handshake_too(emulator):
    emulator.reply_code('RPC.Server.GetCommands', 102)
    with RawClient(emulator.port) as client:
        assert client.call('RPC.Server.GetCommands').code == 102
        assert 'Server.GetVersion' in client.handshake()


def test_no_reply_does_not_hold_back_later_requests(emulator):
    emulator.no_reply(VERSION)
    with RawClient(emulator.port) as client:
        client.send(VERSION, message_id=40)
        client.send('Server.GetType', message_id=41)
        reply = client.recv()
        assert reply.message_id == 41 and reply.payload == STR('Loadweaver EM-2000')


def test_delayed_reply_is_overtaken(emulator):
    emulator.delay(VERSION, 0.3)
    emulator.reply('Server.GetType', STR('late'), delay=0.6)
    with RawClient(emulator.port) as client:
        client.send('Server.GetType', message_id=11)
        client.send(VERSION, message_id=12)
        client.send('Server.GetSeries', message_id=13)
        replies = [client.recv() for _ in range(3)]
    assert [r.message_id for r in replies] == [13, 12, 11]
    assert [r.payload for r in replies] == [STR('EM-2000'), STR('2.10.1'), STR('late')]


def test_close_instead_of_reply(emulator):
    emulator.close_on(VERSION)
    with RawClient(emulator.port) as client:
        client.send('Server.GetType')
        client.send(VERSION)
        assert client.recv().payload == STR('Loadweaver EM-2000')  # answered before the close
        with pytest.raises(ConnectionError):
            client.recv()
    with RawClient(emulator.port) as client:  # the server itself goes on
        assert client.call(VERSION).code == 100


@pytest.mark.parametrize('how,check', [
    ('body', lambda f, b: f[0] == 1 and b == b'\x08\x00'),
    ('version', lambda f, b: f[0] == 2),
    ('options', lambda f, b: f[2:4] == b'\x01\x00'),
    ('short_length', lambda f, b: struct.unpack('>I', f[8:12])[0] == 11),
    ('huge_length', lambda f, b: struct.unpack('>I', f[8:12])[0] == 104857601),
    ('compression', lambda f, b: f[1] == 1 and b == b'not zlib data'),
])
def test_malformed_replies(emulator, how, check):
    emulator.reply_malformed(VERSION, how)
    with RawClient(emulator.port) as client:
        message_id = client.send(VERSION)
        data = client.sock.recv(65536)
    assert struct.unpack('>I', data[4:8])[0] == message_id
    assert check(data[:12], data[12:])


def test_malformed_raw_bytes_and_truncated_frame(emulator):
    emulator.reply_malformed(VERSION, 'bytes', data=b'\xde\xad')
    emulator.reply_malformed('Server.GetType', 'truncated')
    with RawClient(emulator.port) as client:
        client.send(VERSION)
        assert client.sock.recv(10) == b'\xde\xad'
        client.send('Server.GetType')
        header = client._read_exactly(12)
        announced = struct.unpack('>I', header[8:12])[0] - 12
        with pytest.raises(ConnectionError):
            client._read_exactly(announced)


def test_bad_scripts_are_refused(emulator):
    for fields in (dict(kind='shout'), dict(kind='malformed', how='wobbly'),
                   dict(kind='value', value={'INT33': [1]}), dict(kind='code'),
                   dict(kind='value', times=0), dict(kind='value', delay=-1)):
        with pytest.raises(EmulatorError):
            emulator.script(VERSION, **fields)
    with pytest.raises(EmulatorError, match='unknown op'):
        emulator.request('dance')


def test_journal_shows_arrival_order_ids_and_node_kinds(emulator):
    with RawClient(emulator.port) as first, RawClient(emulator.port) as second:
        first.send('Port.Destroy', L(I64(77)), message_id=5)
        first.recv()
        second.send('Server.StartPorts', L(STR('a', 'b')), message_id=5)
        second.recv()
        first.send('Whatever.Else', L(DBL_ARG, L(), I32()), message_id=6)
        first.recv()
    journal = emulator.journal()
    assert [(r.command, r.id, r.args) for r in journal] == [
        ('Port.Destroy', 5, L(I64(77))),
        ('Server.StartPorts', 5, L(STR('a', 'b'))),
        ('Whatever.Else', 6, L(DBL_ARG, L(), I32())),
    ]
    assert journal[0].conn == journal[2].conn != journal[1].conn
    assert [r.seq for r in journal] == [0, 1, 2]
    assert [r.reply for r in journal] == [{'code': 100}, {'code': 101}, {'code': 101}]
    assert [r.command for r in emulator.journal('Port.Destroy', clear=True)] == ['Port.Destroy']
    assert emulator.journal() == []


DBL_ARG = codec.DBL(2.5)


def test_wait_for_fire_and_forget_requests(emulator):
    with RawClient(emulator.port) as client:
        for n in range(3):
            client.send('Port.Destroy', L(I64(n)))  # replies never read
        got = emulator.wait_requests(3, 'Port.Destroy')
        assert [codec.read_int64(r.args.items[0]) for r in got] == [0, 1, 2]
        with pytest.raises(EmulatorError, match='timeout: 3 of 4'):
            emulator.wait_requests(4, 'Port.Destroy', timeout=0.2)


class _Sender:
    """In a sender process's place: it reports itself running (poll() gives
    None) until poll `ends_at` (None: never), and at poll `sends_at` (None:
    never) sends one request, answered before poll() returns."""

    def __init__(self, client, sends_at, ends_at):
        self.client, self.sends_at, self.ends_at, self.polls = client, sends_at, ends_at, 0

    def poll(self):
        self.polls += 1
        if self.polls == self.sends_at:
            self.client.call('Port.Destroy', L(I64(7)))
        return 0 if self.ends_at is not None and self.polls >= self.ends_at else None


# A wait for the requests of a sender lasts as long as the sender runs (looks
# of a hundredth of a second here), and ends with the sender: a request sent
# before the sender ended still counts.
@pytest.mark.parametrize('sends_at,ends_at,arrives', [
    (3, None, True),    # sends after two looks in vain
    (1, 1, True),       # sent, and ended, before the wait's first look
    (None, 2, False),   # ended without sending: fails at its end
])
def test_a_wait_for_a_senders_requests_lasts_as_long_as_the_sender(emulator, monkeypatch, sends_at, ends_at,
                                                                     arrives):
    monkeypatch.setattr(fixture, 'SENDER_LOOK', 0.01)
    with RawClient(emulator.port) as client:
        sender = _Sender(client, sends_at, ends_at)
        if arrives:
            [got] = emulator.wait_requests(1, 'Port.Destroy', sender=sender)
            assert codec.read_int64(got.args.items[0]) == 7
            assert sender.polls >= sends_at
        else:
            with pytest.raises(EmulatorError, match='timeout: 0 of 1'):
                emulator.wait_requests(1, 'Port.Destroy', sender=sender)
            assert sender.polls == ends_at


def test_handshake_edits(emulator):
    names = emulator.drop_commands('Server.GetUsers/Batch', 'Server.GetMachineId')
    assert 'Server.GetMachineId' not in names
    names = emulator.add_commands('Test.Unserved/Batch')
    with RawClient(emulator.port) as client:
        assert client.handshake() == names
        assert 'Test.Unserved/Batch' in names
        # a dropped command is not served; an added one without handler neither
        for command in ('Server.GetMachineId', 'Test.Unserved/Batch'):
            assert client.call(command).error == (['UnknownCommand'], command)
        emulator.restore_commands()
        assert client.call('Server.GetMachineId').code == 100


def test_reset_clears_journal_scripts_and_edits(emulator):
    emulator.reply_error(VERSION, 'SystemError')
    emulator.drop_commands(VERSION)
    with RawClient(emulator.port) as client:
        client.call('Server.GetType')
        emulator.reset()
        assert emulator.journal() == []
        assert client.call(VERSION).payload == STR('2.10.1')
        emulator.reset(close_connections=True)
        with pytest.raises(ConnectionError):
            client.call(VERSION)
    with pytest.raises(EmulatorError):
        emulator.reset(equipment='two ports please')
    assert emulator.config()['ids'] == 'int'


def test_compressed_traffic_both_ways(emulator):
    big = STR(bytes(20000))
    emulator.reply(VERSION, big)
    with RawClient(emulator.port) as client:
        client.send('Server.GetType', L(big))
        flags, _, body = client.recv_frame()
        assert flags == 0 and codec.decode(body).items[0] == I32(100)
        assert emulator.journal()[0].flags == 1
        assert emulator.journal()[0].args == L(big)
        client.send(VERSION)
        flags, _, body = client.recv_frame()
        assert flags == 1 and codec.decode(zlib.decompress(body)) == L(I32(100), big)


@pytest.mark.parametrize('body,message', [
    (b'\x08\x00', 'Failed to deserialize message.'),
    (codec.encode(L(STR('Server.GetVersion'))), 'Failed to deserialize message.'),
    (codec.encode(I32(5)), 'Failed to deserialize message.'),
])
def test_undecodable_requests_get_an_error_reply(emulator, body, message):
    with RawClient(emulator.port) as client:
        client.send_raw(codec.build_frame(body, 9))
        reply = client.recv()
        assert reply.message_id == 9 and reply.error == (['TechnicalError'], message)
    [entry] = emulator.journal()
    assert entry.command is None and entry.error


@pytest.mark.parametrize('header', [
    struct.pack('>BBHII', 2, 0, 0, 1, 12),
    struct.pack('>BBHII', 1, 0, 0x100, 1, 12),
    struct.pack('>BBHII', 1, 0, 0, 1, 104857601),
    struct.pack('>BBHII', 1, 0, 0, 1, 3),
    struct.pack('>BBHII', 1, 1, 0, 1, 17) + b'bogus',
])
def test_bad_request_frames_close_that_connection_only(emulator, header):
    with RawClient(emulator.port) as other, RawClient(emulator.port) as client:
        client.send_raw(header)
        with pytest.raises(ConnectionError):
            client.recv()
        assert other.call(VERSION).code == 100
    assert emulator.journal()[0].error


def test_listens_on_127_0_0_1_only(emulator):
    for port in (emulator.port, emulator.control_port):
        with pytest.raises(OSError):
            socket.create_connection(('127.0.0.2', port), timeout=5).close()
