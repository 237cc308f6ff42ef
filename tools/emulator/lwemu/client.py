"""A minimal blocking client of the messaging protocol, for tests that talk
to the emulator without the library: frames requests, reads replies, and
splits reply trees into code and payload. One thread per client."""

import socket
import struct

from . import codec


class Reply:
    __slots__ = ('message_id', 'flags', 'tree')

    def __init__(self, message_id, flags, tree):
        self.message_id = message_id
        self.flags = flags
        self.tree = tree

    @property
    def code(self):
        return codec.read_int(self.tree.items[0], 'result code')

    @property
    def payload(self):
        return self.tree.items[1]

    @property
    def error(self):
        """(type names, message) of a code-101 reply."""
        names, message = self.payload.items[:2]
        return [n.decode() for n in names.items], message.items[0].decode()

    def __repr__(self):
        return 'Reply(id=%d, flags=%d, %r)' % (self.message_id, self.flags, self.tree)


class RawClient:
    def __init__(self, port, host='127.0.0.1', timeout=10.0):
        self.sock = socket.create_connection((host, port), timeout=timeout)
        self.next_id = 1

    def close(self):
        self.sock.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def send_raw(self, data):
        self.sock.sendall(data)

    def send(self, command, args=None, message_id=None, compress_large=True):
        """Sends a request; returns its message identifier."""
        if message_id is None:
            message_id = self.next_id
            self.next_id += 1
        body = codec.encode(codec.request_tree(command, args))
        self.sock.sendall(codec.build_frame(body, message_id, compress_large))
        return message_id

    def _read_exactly(self, n):
        data = bytearray()
        while len(data) < n:
            chunk = self.sock.recv(n - len(data))
            if not chunk:
                raise ConnectionError('connection closed by the server')
            data += chunk
        return bytes(data)

    def recv_frame(self):
        """(flags, message id, body as received) of the next frame."""
        header = self._read_exactly(codec.HEADER_SIZE)
        _, flags, _, message_id, total = struct.unpack('>BBHII', header)
        return flags, message_id, self._read_exactly(total - codec.HEADER_SIZE)

    def recv(self):
        flags, message_id, body = self.recv_frame()
        return Reply(message_id, flags, codec.decode(codec.open_body(flags, body)))

    def call(self, command, args=None):
        """Sends and waits for that request's reply."""
        message_id = self.send(command, args)
        reply = self.recv()
        if reply.message_id != message_id:
            raise AssertionError('reply id %d for request %d' % (reply.message_id, message_id))
        return reply

    def handshake(self):
        reply = self.call('RPC.Server.GetCommands')
        if reply.code != codec.RESULT_OK:
            raise AssertionError('handshake answered %r' % (reply,))
        return [n.decode() for n in reply.payload.items]
