"""The five receive analysers' life on the emulated server, one table over
the kinds: the requests that create one, in order; the filter (kept once
accepted, stored by the server as sent, with or without a clear of the
counts by kind; a refused filter sends no clear and keeps the old one on
both sides); the result clear's one command; removal, which sends only the
destroy and leaves the other analysers; a failed creation or Initialize,
which leaves nothing on the port nor on the server; text identifiers
used as handed out. Requests are read back from the emulator's journal,
the server's side from its store."""

import pytest
from lwemu.codec import L, STR, pack_id
from rxkinds import KINDS, commands, ident, requests, state


@pytest.fixture
def port_id(port, emulator):
    return ident(state(emulator, "Port"))


def test_creation_sends_the_kinds_requests_in_order(lw, port, port_id, emulator, kind):
    emulator.journal(clear=True)
    analyser = kind.add(port)
    assert type(analyser) is getattr(lw, kind.name)
    created = state(emulator, kind.cls)
    assert requests(emulator) == kind.creation(port_id, ident(created))
    assert created["parent"] == str(state(emulator, "Port")["id"])
    assert created["data"]["filter"] == "" and created["data"]["clears"] == int(kind.clears)
    assert analyser.FilterGet() == ""
    assert [a.this for a in kind.get(port)] == [analyser.this]


# Texts the server accepts, stored as sent (UTF-8 on the wire, whole past
# a NUL).
ACCEPTED = ["tcp port 80", "(ether host 02:00:00:00:00:01) and not (udp or icmp)",
            "ip host 198.51.100.2 \u2013 caf\u00e9 \u65e5\u672c", "tcp\x00udp"]


@pytest.mark.parametrize("text", ACCEPTED)
def test_an_accepted_filter_is_kept_and_clears_only_where_the_kind_does(raw, port, emulator, kind, text):
    analyser = kind.add(port)
    analyser_id = ident(state(emulator, kind.cls))
    clears = state(emulator, kind.cls)["data"]["clears"]
    emulator.journal(clear=True)
    assert getattr(raw, kind.name + "_FilterSet")(analyser, text) is None
    sent = [(kind.command("SetFilter"), L(analyser_id, STR(text.encode("utf-8"))))]
    if kind.clears:
        sent.append((kind.clear, L(analyser_id)))
    assert requests(emulator) == sent
    assert state(emulator, kind.cls)["data"]["filter"] == text
    assert state(emulator, kind.cls)["data"]["clears"] == clears + int(kind.clears)
    assert raw.Rx_FilterGet(analyser) == text and analyser.FilterGet() == text


@pytest.mark.parametrize("value,error,text", [
    (b"tcp", TypeError, "in method '%s', argument 2 of type 'std::string const &'"),
    (80, TypeError, "in method '%s', argument 2 of type 'std::string const &'"),
    (None, ValueError, "invalid null reference in method '%s', argument 2 of type 'std::string const &'"),
])
@pytest.mark.parametrize("through", ["own", "Rx"])
def test_a_filter_that_is_not_text_is_refused_before_sending(raw, port, emulator, kind, through, value, error, text):
    analyser = kind.add(port)
    analyser.FilterSet("udp")
    function = (kind.name if through == "own" else "Rx") + "_FilterSet"
    emulator.journal(clear=True)
    with pytest.raises(error) as info:
        getattr(raw, function)(analyser, value)
    assert str(info.value) == text % function
    assert emulator.journal() == []
    assert analyser.FilterGet() == "udp"


@pytest.mark.parametrize("refused", ["(tcp", "tcp)) or ((udp", "not Invalid"])
def test_a_refused_filter_sends_no_clear_and_keeps_the_old_filter(lw, port, emulator, kind, refused):
    analyser = kind.add(port)
    analyser.FilterSet("udp")
    clears = state(emulator, kind.cls)["data"]["clears"]
    emulator.journal(clear=True)
    with pytest.raises(lw.ConfigError) as info:
        analyser.FilterSet(refused)
    assert info.value.getMessage() == "Bad filter: " + refused
    assert commands(emulator) == [kind.command("SetFilter")]
    assert analyser.FilterGet() == "udp"
    assert state(emulator, kind.cls)["data"]["filter"] == "udp"
    assert state(emulator, kind.cls)["data"]["clears"] == clears


def test_result_clear_sends_the_kinds_clear_command_only(raw, port, emulator, kind):
    analyser = kind.add(port)
    analyser_id = ident(state(emulator, kind.cls))
    clears = state(emulator, kind.cls)["data"]["clears"]
    emulator.journal(clear=True)
    assert getattr(raw, kind.name + "_ResultClear")(analyser) is None
    assert requests(emulator) == [(kind.clear, L(analyser_id))]
    assert state(emulator, kind.cls)["data"]["clears"] == clears + 1


def test_a_refused_result_clear_raises(lw, port, emulator, kind):
    analyser = kind.add(port)
    emulator.reply_error(kind.clear, "TechnicalError", "busy")
    with pytest.raises(lw.TechnicalError):
        analyser.ResultClear()
    assert commands(emulator)[-1] == kind.clear


def test_removal_sends_only_the_destroy_and_keeps_the_others(raw, port, emulator, kind):
    first, second = kind.add(port), kind.add(port)
    if kind.tag:
        first.FrameTagGet().FormatGet()  # a receive tag with a cached format goes along, unasked
    first_id, second_id = (ident(s) for s in emulator.objects(kind.cls))
    emulator.journal(clear=True)
    kind.remove(port, first)
    assert [r.args for r in emulator.wait_requests(1, kind.command("Destroy"))] == [L(first_id)]
    assert commands(emulator) == [kind.command("Destroy")]
    assert [ident(s) for s in emulator.objects(kind.cls)] == [second_id]
    assert [a.this for a in kind.get(port)] == [second.this]
    with pytest.raises(ReferenceError):
        raw.Rx_FilterGet(first)
    second.FilterSet("tcp")
    assert state(emulator, kind.cls)["data"]["filter"] == "tcp"


def test_analysers_go_with_their_port_before_its_destroy(server, port, emulator):
    for kind in KINDS:
        kind.add(port)
    emulator.journal(clear=True)
    server.PortDestroy(port)
    emulator.wait_requests(1, "Port.Destroy")
    sent = commands(emulator)
    assert sorted(sent[:-1]) == sorted(kind.command("Destroy") for kind in KINDS)
    assert sent[-1] == "Port.Destroy"
    assert all(emulator.objects(kind.cls) == [] for kind in KINDS)


# A failing step of the add after the create (the server error and what the
# script sees), by the kinds that send it: each leaves a server object that
# the client destroys again. The tracker's range read is in its
# constructor, the others in Initialize.
FAILURES = [
    ("SetFilter", "BadFilter", "ConfigError", KINDS),
    ("<clear>", "TechnicalError", "TechnicalError", [kind for kind in KINDS if kind.clears]),
    ("GetRange", "TechnicalError", "TechnicalError", [kind for kind in KINDS if kind.cls == "LatencyTracker"]),
]


@pytest.mark.parametrize("kind,step,error,raised", [
    pytest.param(kind, step, error, raised, id="%s-%s" % (kind.name, step.strip("<>")))
    for step, error, raised, kinds in FAILURES for kind in kinds])
def test_a_failed_add_after_the_create_leaves_nothing_on_the_port_or_the_server(lw, port, port_id, emulator, kind,
                                                                                step, error, raised):
    command = kind.clear if step == "<clear>" else kind.command(step)
    emulator.reply_error(command, error, "refused")
    emulator.journal(clear=True)
    with pytest.raises(getattr(lw, raised)):
        kind.add(port)
    assert len(kind.get(port)) == 0
    emulator.wait_requests(1, kind.command("Destroy"))
    sent = requests(emulator)
    # The requests of the creation up to the failed one, then the destroy,
    # all on the object the create made.
    created = sent[1][1].items[0]
    expected = kind.creation(port_id, created)
    assert sent == expected[:[c for c, _ in expected].index(command) + 1] + [(kind.command("Destroy"), L(created))]
    assert emulator.objects(kind.cls) == []
    # The next add goes through.
    kind.add(port)
    assert len(kind.get(port)) == 1


def test_a_refused_create_sends_nothing_more(lw, port, emulator, kind):
    emulator.reply_error(kind.create, "TechnicalError", "no room")
    emulator.journal(clear=True)
    with pytest.raises(lw.TechnicalError):
        kind.add(port)
    assert len(kind.get(port)) == 0
    kind.add(port)  # its requests follow the refused create directly
    sent = commands(emulator)
    assert sent[:2] == [kind.create, kind.create] and kind.command("Destroy") not in sent
    assert len(emulator.objects(kind.cls)) == 1


def test_text_identifiers_travel_unchanged(root, emulator, kind):
    emulator.reset(ids="string")
    port = root.ServerAdd("127.0.0.1", emulator.port).PortCreate("trunk-1-2")
    port_id = pack_id(state(emulator, "Port")["id"].encode())
    emulator.journal(clear=True)
    analyser = kind.add(port)
    analyser_id = pack_id(state(emulator, kind.cls)["id"].encode())
    assert requests(emulator) == kind.creation(port_id, analyser_id)
    if kind.tag:
        analyser.FrameTagGet().PositionSet(12)
    kind.remove(port, analyser)
    emulator.wait_requests(1, kind.command("Destroy"))
    assert {r.args.items[0] for r in emulator.journal() if r.command != kind.create} == {analyser_id}
    assert emulator.objects(kind.cls) == []
