"""The MLD area in process: what a session accepts of each version, the two
ways "MLD.Destroy" treats the host's children, and the counts of starts,
stops, listens and an injected query."""

import pytest

from lwemu.codec import I32, L, STR
from lwemu.errors import ServerError


@pytest.fixture
def mld(served):
    ipv6 = served.call('IPv6.AddIPv6Protocol', served.port())
    return served.call('MLD.Create', ipv6)


def session(served, mld, version, group='ff02:0000:0000:0000:0000:0000:0001:0003'):
    return served.call('MLD.CreateSession', mld, I32(version), STR(group))


def refusal(served, command, *args):
    with pytest.raises(ServerError) as error:
        served.call(command, *args)
    return error.value.names[-1]


def test_sessions_refuse_other_versions_addresses_and_actions(served, mld):
    assert [refusal(served, 'MLD.CreateSession', mld, I32(v), STR(g)) for v, g in (
        (3, 'ff02::1'), (1, '235.0.0.1'), (2, 'ff02::zz'))] == ['InvalidConfig', 'BadIPv6Address', 'BadIPv6Address']
    v1, v2 = session(served, mld, 1), session(served, mld, 2)
    assert refusal(served, 'MLD.StartListening', v2) == 'NotAllowed'
    assert refusal(served, 'MLD.IPv6MulticastListen', v1, I32(0), L()) == 'NotAllowed'
    assert refusal(served, 'MLD.IPv6MulticastListen', v2, I32(0), L(STR('1.1.1.1'))) == 'InvalidConfig'
    assert refusal(served, 'MLD.CreateStartSchedule', v2) == 'NotAllowed'
    listen = served.call('MLD.CreateIPMulticastListenSchedule', v2)
    served.call('MLD.Schedule.SetFilterMode', listen, I32(1))
    served.call('MLD.Schedule.SetSourceList', listen, L(STR('2001:db8::1')))
    assert (served.data(listen)['mode'], served.data(listen)['sources']) == (1, ['2001:db8::1'])


@pytest.mark.parametrize('cascades', [False, True])
def test_destroying_the_host_takes_its_children_only_when_configured(served, cascades):
    served.reset(mld_destroy_cascades=cascades)
    ipv6 = served.call('IPv6.AddIPv6Protocol', served.port())
    mld = served.call('MLD.Create', ipv6)
    v1 = session(served, mld, 1)
    info = served.call('MLD.SessionInfo.CreateSessionInfo', v1)
    served.call('MLD.Destroy', mld)
    if cascades:
        assert refusal(served, 'MLD.SessionInfo.Destroy', info) == 'TechnicalError'
        assert refusal(served, 'MLD.DestroySession', v1) == 'TechnicalError'
    else:
        served.call('MLD.SessionInfo.Destroy', info)
        served.call('MLD.DestroySession', v1)
        assert refusal(served, 'MLD.DestroySession', v1) == 'TechnicalError'


def counts(served, counter_object, read):
    record = served.call(read, counter_object)
    return dict(zip(record.items[1].items[0].items, record.items[1].items[1].items))


def test_starts_stops_listens_and_a_query_count_per_session_and_protocol(served, mld):
    v1, v2 = session(served, mld, 1), session(served, mld, 2)
    served.call('MLD.StartListening', v1)
    served.call('MLD.StopListening', v1)
    served.call('MLD.StartListening', v1)
    served.call('MLD.IPv6MulticastListen', v2, I32(0), L())
    served.emu.registry.control_ops['mld_message'](served.emu, {'kind': 'query', 'version': 2})
    infos = [served.call('MLD.SessionInfo.CreateSessionInfo', s) for s in (v1, v2)]
    read = [counts(served, i, 'MLD.SessionInfo.GetCumulativeSnapshot') for i in infos]
    assert [(r[200], r[201], r[202], r[203], r[100], r[101]) for r in read] == [(4, 3, 1, 0, 1, 1), (2, 0, 0, 2, 1, 1)]
    whole = counts(served, served.call('MLD.ProtocolInfo.Create', mld), 'MLD.ProtocolInfo.GetCumulativeSnapshot')
    assert (whole[200], whole[201], whole[202], whole[203], whole[204], whole[101], whole[106]) == (6, 5, 3, 1, 2, 1, 1)
