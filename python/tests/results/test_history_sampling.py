"""The sampling settings of every history kind that keeps them, against the
emulated server: the analyser histories keep -1 like any other value (a
reply of -1 is asked for once, a set of -1 is answered without a request),
while the stream and frame histories take -1 for "not read yet" and ask
again. The server's answers are scripted, since it refuses -1 itself."""

import pytest
from lwemu.codec import I64

HISTORIES = {
    # History kind: (wire area, keeps -1, how a port makes one).
    "trigger": ("Trigger", True, lambda port: port.RxTriggerBasicAdd().ResultHistoryGet()),
    "latency": ("Latency.Basic", True, lambda port: port.RxLatencyBasicAdd().ResultHistoryGet()),
    "latency distribution": ("Latency.Tracker", True,
                             lambda port: port.RxLatencyDistributionAdd().ResultHistoryGet()),
    "out of sequence": ("OutOfSequence", True, lambda port: port.RxOutOfSequenceBasicAdd().ResultHistoryGet()),
    "stream": ("Stream", False, lambda port: port.TxStreamAdd().ResultHistoryGet()),
    "frame": ("Frame", False, lambda port: port.TxStreamAdd().FrameAdd().ResultHistoryGet()),
}

SETTINGS = {
    # Setting: (its name in the history's functions, its commands' name).
    "interval": ("SamplingIntervalDuration", "IntervalDuration"),
    "buffer length": ("SamplingBufferLength", "IntervalBufferLength"),
}


@pytest.mark.parametrize("setting", SETTINGS)
@pytest.mark.parametrize("kind", HISTORIES)
def test_minus_one_is_a_value_to_the_analyser_histories_and_not_read_to_the_others(emulator, port, kind, setting):
    area, keeps, make = HISTORIES[kind]
    function, command = SETTINGS[setting]
    read, write = "%s.Get%s" % (area, command), "%s.Set%s" % (area, command)
    history = make(port)
    get, set_ = getattr(history, function + "Get"), getattr(history, function + "Set")

    # The server answers -1.
    emulator.journal(clear=True)
    emulator.reply(read, I64(-1), times=2)
    assert [get(), get()] == [-1, -1]
    assert len(emulator.journal(read)) == (1 if keeps else 2)

    # A set of -1 that the server accepts.
    emulator.reply(write)
    set_(-1)
    emulator.journal(clear=True)
    emulator.reply(read, I64(7))
    assert get() == (-1 if keeps else 7)
    assert len(emulator.journal(read)) == (0 if keeps else 1)
