"""The relay connection against the emulated relay: adding it (the three
forms, a refused connection), its clock, its errors, its users and its
service information, and what its removal sends."""

import socket

import pytest

from lwemu.codec import L, STR


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def test_add_forms_and_a_refused_connection(lw, root, relay_emulator):
    relay = root.RendoraAdd("127.0.0.1", relay_emulator.port, lw.Loadweaver_DefaultTimeout)
    assert [r.this for r in root.RendoraGet()] == [relay.this]
    assert relay.TimestampGet() > 0
    port = free_port()
    for args in (("127.0.0.1", port), ("127.0.0.1", port, 2 * 10 ** 9)):
        with pytest.raises(lw.RendoraUnreachable) as refused:
            root.RendoraAdd(*args)
        assert refused.value.getInfo() == "127.0.0.1:%d" % port
    with pytest.raises(TypeError) as wrong:
        root.RendoraAdd()
    assert "API::Loadweaver::RendoraAdd(std::string const &,int,int64_t)" in str(wrong.value)
    assert len(root.RendoraGet()) == 1
    root.RendoraRemove(relay)
    assert len(root.RendoraGet()) == 0


def test_the_default_port_is_9101(lw, root):
    with pytest.raises(lw.RendoraUnreachable) as refused:
        root.RendoraAdd("127.0.0.1")
    assert refused.value.getInfo() == "127.0.0.1:9101"


@pytest.mark.parametrize("names,raised,info", [
    ("BadIPv4Address", "ConfigError", "no"),
    ("DeviceAlreadyLocked", "ConfigError", "no"),
    ("ConfigAttemptedDuringRun", "InProgressError", "no"),
    (["DomainError", "ConfigError", "NoSuchError"], "ConfigError", "no"),
    (["NoSuchError"], "TechnicalError", "NoSuchError (no)"),
    # A nameless error does not crash the translation.
    ([], "TechnicalError", "Exception (no)"),
    (["ConnectionError"], "RendoraUnreachable", "no"),
])
def test_relay_errors_become_their_python_classes(lw, relay, relay_emulator, names, raised, info):
    relay_emulator.reply_error("RDDaemon.GetDeviceListSize", names, "no")
    with pytest.raises(lw.LoadweaverAPIException) as error:
        relay.DeviceListLengthGet()
    assert type(error.value) is getattr(lw, raised)
    assert error.value.getInfo() == info
    assert relay.DeviceListLengthGet() == 2


def test_an_unlisted_command_is_never_sent(lw, root, relay_emulator):
    relay_emulator.drop_commands("RDDaemon.GetMachineId")
    relay = root.RendoraAdd("127.0.0.1", relay_emulator.port)
    with pytest.raises(lw.TechnicalError) as error:
        relay.ServiceInfoGet().MachineIDGet()
    assert error.value.getInfo() == "UnknownCommand (RDDaemon.GetMachineId)"
    assert relay_emulator.journal("RDDaemon.GetMachineId") == []


def test_a_lost_connection_raises_rendora_unreachable(lw, relay, relay_emulator):
    relay_emulator.close_on("RDDaemon.GetCurrentTimestamp")
    # Lost while waiting: the messaging client's own error, untranslated.
    with pytest.raises(RuntimeError, match="ConnectionError"):
        relay.TimestampGet()
    with pytest.raises(lw.RendoraUnreachable) as later:
        relay.DeviceListLengthGet()
    assert later.value.getInfo() == "127.0.0.1:%d" % relay_emulator.port


def test_removal_destroys_the_roamlets_over_the_open_connection(root, relay, relay_emulator):
    ids = [relay.DeviceGet(name).DeviceIdentifierGet() for name in ("em-phone-2", "em-phone-1")]
    assert ids == ["em-phone-2", "em-phone-1"]
    objects = {o["id"] for o in relay_emulator.objects("MobileDevice")}
    root.RendoraRemove(relay)
    destroyed = relay_emulator.wait_requests(2, "MobileDevice.Destroy")
    assert {list(r.args[0])[0] for r in destroyed} == objects


def test_description_asks_the_clock_each_time(relay, relay_emulator):
    relay_emulator.journal(clear=True)
    text = relay.DescriptionGet()
    relay.DescriptionGet()
    assert "Timestamp" in text
    assert len(relay_emulator.journal("RDDaemon.GetCurrentTimestamp")) == 2


def test_users_in_uuid_and_name_order_each_call_anew(lw, relay, relay_emulator):
    relay_emulator.reply("RDDaemon.GetUsers", L(STR("uuid-b", "uuid-a"),
                                                L(STR("carol@x", "dave@x"), STR("alice@x", "bob@x"))))
    users = relay.UsersGet()
    assert [(u.UUIDGet(), u.NameGet()) for u in users] == [
        ("uuid-a", "alice@x"), ("uuid-a", "bob@x"), ("uuid-b", "carol@x"), ("uuid-b", "dave@x")]
    kept = users[0]
    assert "Name" in kept.DescriptionGet() and "uuid" not in kept.DescriptionGet()
    # The emulator's own answer: no connection holds device objects yet.
    assert len(relay.UsersGet()) == 0
    with pytest.raises(ReferenceError):
        kept.NameGet()
    relay.DeviceGet("em-phone-1")
    [user] = relay.UsersGet()
    assert "@" in user.NameGet() and user.UUIDGet()


def test_a_failed_user_query_leaves_no_users(lw, relay, relay_emulator):
    relay.DeviceGet("em-phone-1")
    [kept] = relay.UsersGet()
    relay_emulator.reply_error("RDDaemon.GetUsers", "SystemError", "busy")
    with pytest.raises(lw.ConfigError):
        relay.UsersGet()
    with pytest.raises(ReferenceError):
        kept.NameGet()


def test_the_port_is_cut_to_16_bits(root, relay_emulator):
    relay = root.RendoraAdd("127.0.0.1", relay_emulator.port + 65536)
    assert relay.TimestampGet() > 0
    assert relay.ServiceInfoGet().ConnectionPortNumberGet() == relay_emulator.port + 65536
