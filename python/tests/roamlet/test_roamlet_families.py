"""A Roamlet's families of children (streams, triggers, latency analysers,
latency distributions) and its device information's monitors: one table
for the order of Add and Get, a foreign child, a second removal, creates
the relay answers without an identifier, and the order in which a whole
Roamlet's children leave the relay."""

import pytest
from lwemu.codec import I32, I64, L

# (owner: the Roamlet or its device information, family, create command, destroy command)
FAMILIES = [
    (lambda r: r, "TxStream", "Stream.Create", "Stream.Destroy"),
    (lambda r: r, "RxTriggerBasic", "Trigger.CreateBasic", "Trigger.Destroy"),
    (lambda r: r, "RxLatencyBasic", "Latency.Basic.Create", "Latency.Basic.Destroy"),
    (lambda r: r, "RxLatencyDistribution", "Latency.Tracker.Create", "Latency.Tracker.Destroy"),
    (lambda r: r, "ProtocolHttpClient", "HTTP.Client.Create", "HTTP.Client.Destroy"),
    (lambda r: r.DeviceInfoGet(), "NetworkInfoMonitor", "MobileDevice.NetworkInfoMonitorCreate",
     "MobileDevice.NetworkInfoMonitorDestroy"),
]


@pytest.mark.parametrize("owner_of,family,create,destroy", FAMILIES, ids=[f[1] for f in FAMILIES])
def test_a_family(lw, relay, relay_emulator, owner_of, family, create, destroy):
    mine, other = (owner_of(relay.DeviceGet(name)) for name in ("em-phone-1", "em-phone-2"))
    add, get, remove = (getattr(mine, family + op) for op in ("Add", "Get", "Remove"))
    first, second = add(), add()
    assert [c.this for c in get()] == [first.this, second.this]
    foreign = getattr(other, family + "Add")()
    relay_emulator.journal(clear=True)
    remove(foreign)  # another owner's: nothing
    remove(first)
    relay_emulator.wait_requests(1, destroy)
    assert [r.command for r in relay_emulator.journal()] == [destroy]
    assert [c.this for c in get()] == [second.this]
    assert len(getattr(other, family + "Get")()) == 1
    with pytest.raises(ReferenceError):
        remove(first)  # a removed child's handle is dead
    relay_emulator.reply_error(create, "SystemError", "full", times=1)
    with pytest.raises(lw.ConfigError):
        add()
    assert len(get()) == 1


# Every create on the Roamlet's side, a stream's frames included: (owner, family, create, destroy).
CREATES = FAMILIES + [(lambda r: r.TxStreamAdd(), "Frame", "Frame.Create", "Frame.Destroy")]

# Replies a create decodes to no identifier.
NOT_AN_IDENTIFIER = {"int32": I32(7), "empty list": L(), "list of an id": L(I64(7)), "no value": None}


@pytest.mark.parametrize("reply", sorted(NOT_AN_IDENTIFIER))
@pytest.mark.parametrize("owner_of,family,create,destroy", CREATES, ids=[c[1] for c in CREATES])
def test_a_create_answered_without_an_identifier_is_refused(root, relay_emulator, owner_of, family, create, destroy,
                                                            reply):
    relay = root.RendoraAdd("127.0.0.1", relay_emulator.port)
    owner = owner_of(relay.DeviceGet("em-phone-1"))
    add, get = (getattr(owner, family + op) for op in ("Add", "Get"))
    kept = add()
    relay_emulator.reply(create, NOT_AN_IDENTIFIER[reply])
    relay_emulator.journal(clear=True)
    with pytest.raises(RuntimeError) as refused:
        add()
    assert str(refused.value) == "std::bad_cast: std::bad_cast"
    assert [r.command for r in relay_emulator.journal()] == [create]
    assert [c.this for c in get()] == [kept.this]
    # The teardown destroys the child that has an identifier, and all the rest.
    relay_emulator.journal(clear=True)
    root.RendoraRemove(relay)
    relay_emulator.wait_requests(1, "MobileDevice.Destroy")
    assert [r.command for r in relay_emulator.journal()].count(destroy) == 1


def test_a_roamlets_children_leave_before_it(root, relay_emulator):
    relay = root.RendoraAdd("127.0.0.1", relay_emulator.port)
    roamlet = relay.DeviceGet("em-phone-1")
    roamlet.RxTriggerBasicAdd()
    roamlet.RxLatencyBasicAdd()
    roamlet.RxLatencyDistributionAdd()
    roamlet.TxStreamAdd().FrameAdd()
    roamlet.DeviceInfoGet().NetworkInfoMonitorAdd()
    relay_emulator.journal(clear=True)
    root.RendoraRemove(relay)
    relay_emulator.wait_requests(1, "MobileDevice.Destroy")
    destroys = [r.command for r in relay_emulator.journal() if r.command.endswith("Destroy")]
    assert destroys == ["MobileDevice.NetworkInfoMonitorDestroy", "Frame.Destroy", "Stream.Destroy",
                        "Latency.Tracker.Destroy", "Latency.Basic.Destroy", "Trigger.Destroy",
                        "MobileDevice.Destroy"]


def test_http_clients_leave_last_each_before_its_session(root, relay_emulator):
    relay = root.RendoraAdd("127.0.0.1", relay_emulator.port)
    roamlet = relay.DeviceGet("em-phone-1")
    roamlet.ProtocolHttpClientAdd().HttpSessionInfoGet()
    roamlet.TxStreamAdd()
    roamlet.RxTriggerBasicAdd()
    relay_emulator.journal(clear=True)
    root.RendoraRemove(relay)
    relay_emulator.wait_requests(1, "MobileDevice.Destroy")
    destroys = [r.command for r in relay_emulator.journal() if r.command.endswith("Destroy")]
    assert destroys == ["Stream.Destroy", "Trigger.Destroy", "HTTP.Client.Destroy", "HTTP.SessionInfo.Destroy",
                        "MobileDevice.Destroy"]
