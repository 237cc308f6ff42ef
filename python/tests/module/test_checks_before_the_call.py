"""Converting a later argument can run Python code (a wrapper class whose
"this" is a property, and with it a switch to another thread) that removes
or deletes what an earlier argument was converted to. Every argument is
asked again after the last conversion, right before the call: the call
raises ReferenceError instead of running on freed memory. Each case runs in
a child process, so a crash fails that case alone."""

import types

import pytest

from childprocess import run_python

SETUP = """
import threading
import loadweaver as lw, _loadweaver as m

root = lw.LW()
first = root.ServerAdd("127.0.0.1", {port})
second = root.ServerAdd("127.0.0.1", {port})
interface = first.InterfaceGetByName("trunk-1-1")
other_port = second.PortCreate("trunk-1-2")
ports = lw.LoadweaverPortList([other_port])
mine, theirs = lw.LoadweaverPortList(), lw.LoadweaverPortList([other_port])

def remove_first():
    root.ServerRemove(first)

def destroy_root():
    lw.Loadweaver.DestroyInstance()

def delete_mine():
    m.delete_LoadweaverPortList(mine)

class Sneaky:
    '''Stands for `target`; reading its "this" first does `harm`.'''
    def __init__(self, target, harm):
        self.target, self.harm = target, harm
    @property
    def this(self):
        self.harm()
        return self.target.this

class ByThread(Sneaky):
    '''As Sneaky, but another thread does the harm while "this" waits.'''
    @property
    def this(self):
        worker = threading.Thread(target=self.harm)
        worker.start()
        worker.join()
        return self.target.this
"""

CASES = {
    "interface gone": (
        "m.LoadweaverInterface_PortDestroy(interface, {wrap}(other_port, remove_first))",
        "in method 'LoadweaverInterface_PortDestroy', argument 1 of type 'API::LoadweaverInterface *'"),
    "server gone": (
        "m.LoadweaverServer_PortDestroy(first, {wrap}(other_port, remove_first))",
        "in method 'LoadweaverServer_PortDestroy', argument 1 of type 'API::LoadweaverServer *'"),
    "root gone before ports start": (
        "m.Loadweaver_PortsStart(root, {wrap}(ports, destroy_root))",
        "in method 'Loadweaver_PortsStart', argument 1 of type 'API::Loadweaver *'"),
    "root gone before ports stop": (
        "m.Loadweaver_PortsStop(root, {wrap}(ports, destroy_root))",
        "in method 'Loadweaver_PortsStop', argument 1 of type 'API::Loadweaver *'"),
    "server gone before a port is created": (
        "m.LoadweaverServer_PortCreate(first, {wrap}(second.InterfaceGetByName('trunk-1-3'), remove_first))",
        "in method 'LoadweaverServer_PortCreate', argument 1 of type 'API::LoadweaverServer *'"),
    "list deleted before a swap": (
        "m.LoadweaverPortList_swap(mine, {wrap}(theirs, delete_mine))",
        "in method 'LoadweaverPortList_swap', argument 1 of type 'std::vector< API::LoadweaverPort * > *'"),
}


@pytest.mark.parametrize("wrap", ["Sneaky", "ByThread"])
@pytest.mark.parametrize("call,text", list(CASES.values()), ids=list(CASES))
def test_argument_freed_while_a_later_one_converts_raises_reference_error(emulator, wrap, call, text):
    code = SETUP.format(port=emulator.port) + """
try:
    {call}
    print("called")
except ReferenceError as e:
    print(e)
""".format(call=call.format(wrap=wrap))
    proc = run_python(code)
    assert proc.stdout.splitlines() == [text]


# Every kind of argument a call keeps for its checks, and every way a call
# ends: once it is over, none of them may stay listed (a listed argument
# outlives the function's variables it points into).
AFTER_ANY_CALL = {
    "a list taken by value": (lambda lw, raw, s: s.listen.MulticastSourcesSet(s.texts), None),
    "a list by value the call refuses": (
        lambda lw, raw, s: s.listen.MulticastSourcesSet(lw.StringList(["no address"])), RuntimeError),
    "a value of the wrong class": (lambda lw, raw, s: s.listen.MulticastSourcesSet(s.session), TypeError),
    "a reference to a constructor": (lambda lw, raw, s: lw.MLDv2IPMulticastListen(s.session), None),
    "a schedule refused as a Schedule": (lambda lw, raw, s: raw.Schedule_Start(s.listen), TypeError),
    "a list copied": (lambda lw, raw, s: lw.StringList(s.texts), None),
    "a list's own operation": (lambda lw, raw, s: s.texts.append("2001:db8::2"), None),
    "a value deleted": (lambda lw, raw, s: raw.delete_StringList(lw.StringList()), None),
}


@pytest.mark.parametrize("call,error", list(AFTER_ANY_CALL.values()), ids=list(AFTER_ANY_CALL))
def test_no_argument_stays_kept_after_the_call(lw, raw, lwtest, server, call, error):
    port = server.PortCreate("trunk-1-1")
    port.Layer2EthIISet()
    ipv6 = port.Layer3IPv6Set()
    ipv6.IpManualAdd("2001:db8::2/64")
    s = types.SimpleNamespace(session=ipv6.ProtocolMldGet().SessionV2Add("ff02::2"))
    s.listen, s.texts = lw.MLDv2IPMulticastListen(s.session), lw.StringList(["2001:db8::1"])
    assert lwtest.KeptArgumentsCount() == 0
    if error is None:
        call(lw, raw, s)
    else:
        with pytest.raises(error):
            call(lw, raw, s)
    assert lwtest.KeptArgumentsCount() == 0
