"""The IGMP area in process: what a session accepts of each version, the
groups it refuses, and the counts of joins, leaves, listens and an injected
query as the counter objects read them."""

import pytest

from lwemu.codec import I32, L, STR
from lwemu.errors import ServerError


@pytest.fixture
def igmp(served):
    served.reset(igmp_refused_groups=['239.9.9.9'])
    ipv4 = served.call('IPv4.AddIPv4Protocol', served.port())
    return served.call('IGMP.Create', ipv4)


def session(served, igmp, version, group='235.0.0.1'):
    return served.call('IGMP.CreateSession', igmp, I32(version), STR(group))


def refusal(served, command, *args):
    with pytest.raises(ServerError) as error:
        served.call(command, *args)
    return error.value.names[-1]


def test_sessions_refuse_other_versions_groups_and_actions(served, igmp):
    assert [refusal(served, 'IGMP.CreateSession', igmp, I32(v), STR(g)) for v, g in (
        (4, '235.0.0.1'), (0, '235.0.0.1'), (2, '235.0.0'), (2, '239.9.9.9'))] == [
        'InvalidConfig', 'InvalidConfig', 'BadIPv4Address', 'InvalidConfig']
    v1, v3 = session(served, igmp, 1), session(served, igmp, 3, '235.000.0.1')
    assert served.data(v3)['group'] == '235.000.0.1'
    assert refusal(served, 'IGMP.Join', v3) == 'NotAllowed'
    assert refusal(served, 'IGMP.IPMulticastListen', v1, I32(0), L()) == 'NotAllowed'
    assert refusal(served, 'IGMP.IPMulticastListen', v3, I32(2), L()) == 'InvalidConfig'
    assert refusal(served, 'IGMP.CreateIPMulticastListenSchedule', v1) == 'NotAllowed'
    listen = served.call('IGMP.CreateIPMulticastListenSchedule', v3)
    served.call('IGMP.Schedule.SetSourceList', listen, L(STR('1.1.1.1')))
    assert served.data(listen)['sources'] == ['1.1.1.1']
    assert refusal(served, 'IGMP.SessionInfo.Destroy', v1) == 'TechnicalError'


def counts(served, counter_object, read):
    record = served.call(read, counter_object)
    return dict(zip(record.items[1].items[0].items, record.items[1].items[1].items))


def test_joins_leaves_listens_and_a_query_count_per_session_and_protocol(served, igmp):
    v1, v2, v3 = session(served, igmp, 1), session(served, igmp, 2), session(served, igmp, 3)
    served.call('IGMP.Join', v1)
    served.call('IGMP.Leave', v1)  # a version 1 leave counts nothing
    served.call('IGMP.Join', v2)
    served.call('IGMP.Leave', v2)
    served.call('IGMP.IPMulticastListen', v3, I32(1), L())  # include nothing: no member
    served.emu.registry.control_ops['igmp_message'](served.emu, {'kind': 'query', 'version': 3})
    served.emu.registry.control_ops['igmp_message'](served.emu, {'kind': 'report', 'version': 2})
    infos = [served.call('IGMP.SessionInfo.CreateMemberInfo', s) for s in (v1, v2, v3)]
    read = [counts(served, i, 'IGMP.SessionInfo.GetCumulativeSnapshot') for i in infos]
    assert [(r[200], r[201], r[202], r[203], r[204], r[100], r[101], r[103]) for r in read] == [
        (1, 1, 0, 0, 0, 2, 1, 1), (2, 0, 1, 1, 0, 2, 1, 1), (1, 0, 0, 0, 1, 2, 1, 1)]
    whole = counts(served, served.call('IGMP.ProtocolInfo.Create', igmp), 'IGMP.ProtocolInfo.GetCumulativeSnapshot')
    assert (whole[200], whole[201], whole[204], whole[100], whole[108], whole[102], whole[106]) == (
        4, 3, 1, 2, 1, 1, 1)
    with pytest.raises(ValueError):
        served.emu.registry.control_ops['igmp_message'](served.emu, {'kind': 'query', 'version': 4})
