"""Lists of API objects hold addresses: an element whose object is gone
stays gone, even once a new object has taken its address."""

import pytest

TRIES = 200


def reuse_an_address(lw, server):
    """Creates and destroys ports until a new port takes the address of one
    destroyed before; returns the lists that held the old port and the new
    port."""
    for _ in range(TRIES):
        old = server.PortCreate("trunk-1-1")
        filled_by_library = server.PortGet()
        filled_by_python = lw.LoadweaverPortList([old])
        appended = lw.LoadweaverPortList()
        appended.append(old)
        lists = [filled_by_library, filled_by_python, appended,
                 filled_by_library[0:1], lw.LoadweaverPortList(filled_by_library)]
        address = int(old.this)
        server.PortDestroy(old)
        new = server.PortCreate("trunk-1-1")
        if int(new.this) == address:
            return lists, new
        server.PortDestroy(new)
    pytest.fail("no port took the address of a destroyed one in %d tries" % TRIES)


READS = {
    "index": lambda l: l[0],
    "negative index": lambda l: l[-1],
    "front": lambda l: l.front(),
    "back": lambda l: l.back(),
    "iteration": lambda l: next(iter(l)),
    "iterator value": lambda l: l.begin().value(),
    "slice": lambda l: l[:][0],
    "copy": lambda l: type(l)(l)[0],
    "pop": lambda l: l.pop(),
}


@pytest.mark.parametrize("read", list(READS.values()), ids=list(READS))
def test_stale_element_raises_reference_error_after_its_address_is_reused(lw, root, server, read):
    lists, new = reuse_an_address(lw, server)
    for stale in lists:
        element = read(stale)
        assert int(element.this) == int(new.this)
        with pytest.raises(ReferenceError):
            server.PortDestroy(element)
        with pytest.raises(ReferenceError):
            element.ParentGet()
    assert [int(p.this) for p in server.PortGet()] == [int(new.this)]


def test_stale_list_is_refused_as_an_argument(lw, root, server, emulator):
    lists, new = reuse_an_address(lw, server)
    kind = "std::vector< API::LoadweaverPort *,std::allocator< API::LoadweaverPort * > > const &"
    for stale in lists:
        for call, name in ((root.PortsStart, "Loadweaver_PortsStart"), (root.PortsStop, "Loadweaver_PortsStop")):
            with pytest.raises(ReferenceError) as info:
                call(stale)
            assert str(info.value) == "in method '%s', argument 2 of type '%s', element 0 no longer exists" % (name, kind)
    assert emulator.journal("Server.StartPorts") == [] and emulator.journal("Server.StopPorts") == []
    fresh = server.PortGet()
    root.PortsStart(fresh)
    assert len(emulator.journal("Server.StartPorts")) == 1


def test_swap_and_slice_assignment_carry_the_serials_along(lw, server):
    lists, new = reuse_an_address(lw, server)
    stale, fresh = lists[0], server.PortGet()
    stale.swap(fresh)
    assert fresh[0].this == stale[0].this  # one address, two objects
    stale[0].ParentGet()
    with pytest.raises(ReferenceError):
        fresh[0].ParentGet()
    mixed = lw.LoadweaverPortList([None])
    mixed[0:1] = fresh
    with pytest.raises(ReferenceError):
        mixed[0].ParentGet()


def test_list_taking_a_new_object_at_a_stale_address_never_reads_as_it(lw, server):
    lists, new = reuse_an_address(lw, server)
    stale = lists[1]
    stale.append(new)
    for element in stale:
        with pytest.raises(ReferenceError):
            element.ParentGet()
    assert len(server.PortGet()) == 1
