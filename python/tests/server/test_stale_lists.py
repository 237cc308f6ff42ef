"""Lists of API objects hold addresses: an element whose object is gone
stays gone, even once a new object has taken its address. Each test runs in
a child process whose allocator hands freed memory out again at once (see
childprocess.NO_QUARANTINE), so that a new port takes an old one's
address."""

import pytest

from childprocess import NO_QUARANTINE, run_python

REUSE = """
import loadweaver as lw

root = lw.LW()
server = root.ServerAdd("127.0.0.1", {port})


def reuse_an_address(hold):
    '''Creates and destroys ports until a new port takes the address of one
    destroyed before; returns what `hold` made of the old port before it was
    destroyed, and the new port.'''
    for _ in range(200):
        old = server.PortCreate("trunk-1-1")
        held = hold(old)
        address = int(old.this)
        server.PortDestroy(old)
        new = server.PortCreate("trunk-1-1")
        if int(new.this) == address:
            return held, new
        server.PortDestroy(new)
    raise SystemExit("no port took the address of a destroyed one")


def outcome(call):
    try:
        call()
        return "ran"
    except ReferenceError as e:
        return "ReferenceError: %s" % e
"""

# The lists that held the old port: filled by the library, by Python,
# appended to, sliced and copied.
IN_LISTS = """
def in_lists(old):
    filled_by_library = server.PortGet()
    appended = lw.LoadweaverPortList()
    appended.append(old)
    return [filled_by_library, lw.LoadweaverPortList([old]), appended,
            filled_by_library[0:1], lw.LoadweaverPortList(filled_by_library)]


lists, new = reuse_an_address(in_lists)
"""


# The child removes its server itself: what exit does with ports left over
# is not what these tests are about.
END = """
root.ServerRemoveAll()
"""


def run(emulator, code):
    proc = run_python(REUSE.format(port=emulator.port) + IN_LISTS + code + END, env_extra=NO_QUARANTINE)
    return proc.stdout.splitlines()


READS = {
    "index": "l[0]",
    "negative index": "l[-1]",
    "front": "l.front()",
    "back": "l.back()",
    "iteration": "next(iter(l))",
    "iterator value": "l.begin().value()",
    "slice": "l[:][0]",
    "copy": "type(l)(l)[0]",
    "pop": "l.pop()",
}


@pytest.mark.parametrize("read", list(READS.values()), ids=list(READS))
def test_stale_element_raises_reference_error_after_its_address_is_reused(emulator, read):
    lines = run(emulator, """
for l in lists:
    element = {read}
    assert int(element.this) == int(new.this)
    print(outcome(lambda: server.PortDestroy(element)))
    print(outcome(lambda: element.ParentGet()))
print([int(p.this) for p in server.PortGet()] == [int(new.this)])
""".format(read=read))
    destroy = "ReferenceError: in method 'LoadweaverServer_PortDestroy', argument 2 of type 'API::LoadweaverPort &'"
    parent = "ReferenceError: in method 'AbstractObject_ParentGet', argument 1 of type 'API::AbstractObject *'"
    assert lines == [destroy, parent] * 5 + ["True"]


def test_stale_list_is_refused_as_an_argument(emulator):
    lines = run(emulator, """
for l in lists:
    print(outcome(lambda: root.PortsStart(l)))
    print(outcome(lambda: root.PortsStop(l)))
print(outcome(lambda: root.PortsStart(server.PortGet())))
""")
    kind = "std::vector< API::LoadweaverPort *,std::allocator< API::LoadweaverPort * > > const &"
    refused = ["ReferenceError: in method '%s', argument 2 of type '%s', element 0 no longer exists" % (name, kind)
               for name in ("Loadweaver_PortsStart", "Loadweaver_PortsStop")]
    assert lines == refused * 5 + ["ran"]
    assert len(emulator.journal("Server.StartPorts")) == 1 and emulator.journal("Server.StopPorts") == []


def test_swap_and_slice_assignment_carry_the_serials_along(emulator):
    lines = run(emulator, """
stale, fresh = lists[0], server.PortGet()
stale.swap(fresh)
print(fresh[0].this == stale[0].this)  # one address, two objects
print(outcome(lambda: stale[0].ParentGet()))
print(outcome(lambda: fresh[0].ParentGet()))
mixed = lw.LoadweaverPortList([None])
mixed[0:1] = fresh
print(outcome(lambda: mixed[0].ParentGet()))
""")
    gone = "ReferenceError: in method 'AbstractObject_ParentGet', argument 1 of type 'API::AbstractObject *'"
    assert lines == ["True", "ran", gone, gone]


def test_list_given_a_new_object_at_a_stale_address_never_reads_as_it(emulator):
    lines = run(emulator, """
stale = lists[1]
stale.append(new)
print([outcome(lambda: element.ParentGet()).split(":")[0] for element in stale])
print(len(server.PortGet()))
""")
    assert lines == ["['ReferenceError', 'ReferenceError']", "1"]


GONE = "ReferenceError: in method 'AbstractObject_ParentGet', argument 1 of type 'API::AbstractObject *'"

# How one list came to hold the old port (`hold`, before the port was
# destroyed), what is done and read once a new port took its address
# (`after`, with the list as `l`), and what the reads give.
HISTORIES = {
    "read before the release": (
        "l = lw.LoadweaverPortList(); l.append(old); l[0].ParentGet()",
        "print(outcome(lambda: l[0].ParentGet()))",
        [GONE]),
    "appended behind other elements": (
        "l = lw.LoadweaverPortList([None, None]); l.append(old); l.append(None); l[2]",
        "print(outcome(lambda: l[2].ParentGet())); print(outcome(lambda: l[1:3][1].ParentGet()))",
        [GONE, GONE]),
    "one of two equal elements popped": (
        "l = lw.LoadweaverPortList(); l.append(old); l.append(old); l.pop()",
        "print(outcome(lambda: l[0].ParentGet())); print(len(l))",
        [GONE, "1"]),
    "popped, then the new port appended": (
        "l = lw.LoadweaverPortList(); l.append(old); l.pop()",
        "l.append(new); print(outcome(lambda: l[0].ParentGet()))",
        ["ran"]),
    "emptied on the C++ side between two reads, then the new port appended": (
        "l = lw.AbstractObjectList(); l.append(old); l[0]; lwtest.ObjectsClear(l)",
        "print(len(l)); l.append(new); print(outcome(lambda: l[0].ParentGet()))",
        ["0", "ran"]),
    "replaced on the C++ side between two reads, then the new port appended": (
        "l = lw.AbstractObjectList(); l.append(old); l[0]; lwtest.ObjectsToRoot(l)",
        "print(outcome(lambda: l[0].ParentGet())); l.append(new); print(outcome(lambda: l[1].ParentGet()))",
        ["ran", "ran"]),
}


@pytest.mark.parametrize("hold,after,expected", list(HISTORIES.values()), ids=list(HISTORIES))
def test_list_reads_after_an_address_is_reused_follow_what_the_list_went_through(emulator, hold, after, expected):
    code = REUSE.format(port=emulator.port) + """
import lwtest


def hold(old):
    {hold}
    return l


l, new = reuse_an_address(hold)
{after}
""".format(hold=hold, after=after) + END
    proc = run_python(code, env_extra=NO_QUARANTINE)
    assert proc.stdout.splitlines() == expected
