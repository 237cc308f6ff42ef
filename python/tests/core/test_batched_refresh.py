"""The root's batched refresh against the emulated server. No result class
of the library exists yet, so the test-support module's SpeedResult stands
in: it reads an interface's speed with "Interface.GetSpeed", batched as
"Interface.GetSpeed/Batch" when the server lists that command."""

import pytest

from lwemu.codec import I64, L

GET = "Interface.GetSpeed"
BATCH = GET + "/Batch"


@pytest.fixture
def results(lw, lwtest, root, emulator):
    """Makes `count` results on the trunk members of a server added with or
    without the batched command; released before the server goes."""

    def make(count, batched):
        if batched:
            emulator.add_commands(BATCH)
        server = root.ServerAdd("127.0.0.1", emulator.port)
        interfaces = lw.LoadweaverInterfaceList()
        for name in ("trunk-1-1", "trunk-1-2", "nontrunk-1"):
            interfaces.append(server.InterfaceGetByName(name))
        return lwtest.SpeedResultsMake(interfaces, count)

    yield make
    lwtest.SpeedResultsClear()


def interface_ids(emulator):
    return [o["id"] for o in emulator.objects("Interface")]


@pytest.mark.parametrize("count", [1, 3, 7])
def test_one_batched_request_for_all_results(lw, lwtest, root, emulator, results, count):
    made = results(count, batched=True)
    ids = interface_ids(emulator)
    wanted = [ids[n] for n in (0, 1, 4)]
    sent = [wanted[n % 3] for n in range(count)]
    emulator.reply(BATCH, I64(*(1000 + n for n in range(count))))
    root.ResultsRefresh(made)
    [request] = emulator.journal(BATCH)
    assert request.args == L(I64(*sent))
    assert emulator.journal(GET) == []
    assert list(lwtest.SpeedResultValues(made)) == [1000 + n for n in range(count)]
    assert list(lwtest.SpeedResultAccepted(made)) == [1] * count


@pytest.mark.parametrize("count", [1, 3, 7])
def test_one_request_per_result_without_the_batched_command(lw, lwtest, root, emulator, results, count):
    made = results(count, batched=False)
    assert BATCH not in emulator.commands()
    root.ResultsRefresh(made)
    assert emulator.journal(BATCH) == []
    assert len(emulator.journal(GET)) == count
    speeds = [1000000000, 1000000000, 10000000000]
    assert list(lwtest.SpeedResultValues(made)) == [speeds[n % 3] for n in range(count)]


def test_server_error_of_the_batch_is_translated(lw, lwtest, root, emulator, results):
    made = results(2, batched=True)
    emulator.reply_error(BATCH, "InvalidConfig", "no batch")
    with pytest.raises(lw.ConfigError) as info:
        root.ResultsRefresh(made)
    assert info.value.getInfo() == "no batch"
    assert list(lwtest.SpeedResultAccepted(made)) == [0, 0]


def test_fewer_records_apply_those_present_then_raise(lw, lwtest, root, emulator, results):
    """A short reply must not pass for a refresh of every result: the records
    present are applied, the rest stay unchanged, and the refresh fails."""
    made = results(3, batched=True)
    emulator.reply(BATCH, I64(5))
    with pytest.raises(RuntimeError) as info:
        root.ResultsRefresh(made)
    assert str(info.value) == "std::out_of_range: Batch reply: 1 records for 3 results."
    assert list(lwtest.SpeedResultValues(made)) == [5, -1, -1]


def test_result_listed_twice_travels_twice(lw, lwtest, root, emulator, results):
    made = results(1, batched=True)
    made.append(made[0])
    emulator.reply(BATCH, I64(1, 2))
    root.ResultsRefresh(made)
    assert len(emulator.journal(BATCH)[0].args.items[0]) == 2
    assert list(lwtest.SpeedResultAccepted(made)) == [2, 2]


def test_server_refreshes_every_result_below_it(lw, lwtest, root, emulator, results):
    made = results(4, batched=True)
    emulator.reply(BATCH, I64(1, 2, 3, 4))
    root.ServerGet()[0].ResultsRefreshAll()
    assert len(emulator.journal(BATCH)) == 1 and len(emulator.journal(BATCH)[0].args.items[0]) == 4
    assert sorted(lwtest.SpeedResultValues(made)) == [1, 2, 3, 4]


def test_empty_list_sends_nothing(lw, root, server, emulator):
    before = len(emulator.journal())
    root.ResultsRefresh(lw.AbstractRefreshableResultList())
    server.ResultsRefreshAll()
    assert len(emulator.journal()) == before


@pytest.mark.parametrize("argument,error,text", [
    ([], TypeError, "in method 'Loadweaver_ResultsRefresh', argument 2 of type "
                    "'std::vector< API::AbstractRefreshableResult *,std::allocator< API::AbstractRefreshableResult * "
                    "> > const &'"),
    (None, ValueError, "invalid null reference in method 'Loadweaver_ResultsRefresh', argument 2 of type "
                       "'std::vector< API::AbstractRefreshableResult *,std::allocator< "
                       "API::AbstractRefreshableResult * > > const &'"),
])
def test_results_refresh_argument_errors(raw, root, argument, error, text):
    with pytest.raises(error) as info:
        raw.Loadweaver_ResultsRefresh(root, argument)
    assert str(info.value) == text


def test_documentation(raw):
    assert "Added in version 2.2." in raw.Loadweaver_ResultsRefresh.__doc__
