"""The IPv4 and IPv6 areas in process: stored settings, resolution with its
cache, autoconfiguration from the configured routers, source selection."""

import pytest

from lwemu.codec import I32, STR
from lwemu.errors import ServerError

ROUTER = {'address': 'fe80::1', 'mac': '00:1B:C5:00:00:01', 'prefix': '2001:db8:1::/64'}


def refused(served, command, *args):
    """(last error name, message) of a refused command."""
    with pytest.raises(ServerError) as error:
        served.call(command, *args)
    return error.value.names[-1], error.value.message


@pytest.fixture
def ipv4(served):
    served.reset(arp_table={'10.0.0.1': '00-11-22-33-44-55', '10.0.0.2': '0011.2233.4466'})
    return served.call('IPv4.AddIPv4Protocol', served.port())


@pytest.mark.parametrize('name,text,stored', [
    ('IP', '10.1.1.2', '10.1.1.2'),
    ('IP', '010.001.1.2', '10.1.1.2'),      # leading zeros read as decimal
    ('IP', '0.0.0.0', '0.0.0.0'),
    ('IP', '10.1.1.2/24', 'BadIPv4Address'),
    ('IP', '10.1.1.256', 'BadIPv4Address'),
    ('IP', '10.1.1', 'BadIPv4Address'),
    ('IP', 'abc', 'BadIPv4Address'),
    ('Netmask', '255.255.255.0', '255.255.255.0'),
    ('Netmask', '0.0.0.0', '0.0.0.0'),
    ('Netmask', '255.255.255.255', '255.255.255.255'),
    ('Netmask', '254.0.0.0', '254.0.0.0'),
    ('Netmask', '255.0.255.0', 'InvalidConfig'),
    ('Netmask', '0.0.0.255', 'InvalidConfig'),
    ('Netmask', 'no netmask', 'BadIPv4Address'),
    ('Gateway', '10.1.1.1', '10.1.1.1'),
    ('Gateway', '::1', 'BadIPv4Address'),
])
def test_ipv4_settings(served, ipv4, name, text, stored):
    defaults = {'IP': '0.0.0.0', 'Netmask': '255.255.255.0', 'Gateway': '0.0.0.0'}
    assert served.call('IPv4.Get' + name, ipv4) == STR(defaults[name])
    if stored[0].isdigit():
        assert served.call('IPv4.Set' + name, ipv4, STR(text)) is None
    else:
        assert refused(served, 'IPv4.Set' + name, ipv4, STR(text))[0] == stored
        stored = defaults[name]
    assert served.call('IPv4.Get' + name, ipv4) == STR(stored)


def test_ipv4_resolution_and_its_cache(served, ipv4):
    steps = [  # address, cache flag, reply, exchanges counted so far
        ('10.0.0.1', 1, '00:11:22:33:44:55', 1),
        ('10.0.0.1', 1, '00:11:22:33:44:55', 1),   # from the cache
        ('10.0.0.1', 0, '00:11:22:33:44:55', 2),   # always an exchange
        ('10.0.0.2', 0, '00:11:22:33:44:66', 3),
        ('10.0.0.2', 1, '00:11:22:33:44:66', 3),   # cached by the exchange before
        ('10.0.0.9', 1, 'AddressResolutionFailed', 4),
        ('10.0.0.9', 1, 'AddressResolutionFailed', 5),  # a failure is not cached
        ('0.0.0.0', 1, 'InvalidDestination', 5),
        ('255.255.255.255', 0, 'InvalidDestination', 5),
        ('224.0.0.1', 0, 'InvalidDestination', 5),
        ('127.0.0.1', 0, 'InvalidDestination', 5),
        ('10.0.0.1/24', 0, 'BadIPv4Address', 5),
    ]
    for address, flag, reply, exchanges in steps:
        if ':' in reply:
            assert served.call('IPv4.ResolveIP', ipv4, STR(address), I32(flag)) == STR(reply), address
        else:
            assert refused(served, 'IPv4.ResolveIP', ipv4, STR(address), I32(flag)) == (reply, address)
        assert served.data(ipv4)['exchanges'] == exchanges, address


def test_gratuitous_arp_is_counted_by_kind(served, ipv4):
    for command in ('Request', 'Reply', 'Request'):
        assert served.call('IPv4.SendGratuitousARP' + command, ipv4) is None
    assert (served.data(ipv4)['gratuitous_requests'], served.data(ipv4)['gratuitous_replies']) == (2, 1)


@pytest.mark.parametrize('first,second', [('IPv4', 'IPv4'), ('IPv4', 'IPv6'),
                                          ('IPv6', 'IPv4'), ('IPv6', 'IPv6')])
def test_one_layer_3_per_port(served, first, second):
    port = served.port()
    served.call('%s.Add%sProtocol' % (first, first), port)
    assert refused(served, '%s.Add%sProtocol' % (second, second), port)[0] == 'ProtocolInUse'
    assert len(served.emu.store.children(port.items[0], ('IPv4', 'IPv6'))) == 1
    assert served.call('%s.Add%sProtocol' % (second, second), served.port()).kind == 'INT64'


def ipv6_on(served, mac='00:11:22:33:44:55', **config):
    served.reset(**config)
    port = served.port()
    served.call('Port.SetMAC', port, STR(mac))
    return served.call('IPv6.AddIPv6Protocol', port)


@pytest.mark.parametrize('mac,link_local', [
    ('00:11:22:33:44:55', 'fe80:0000:0000:0000:0211:22ff:fe33:4455'),
    ('02:00:00:00:00:01', 'fe80:0000:0000:0000:0000:00ff:fe00:0001'),  # the u/l bit inverted
    (None, 'fe80:0000:0000:0000:0200:00ff:fe00:0000'),                 # MAC never set
])
def test_link_local_address_from_the_mac(served, mac, link_local):
    port = served.port()
    if mac:
        served.call('Port.SetMAC', port, STR(mac))
    ipv6 = served.call('IPv6.AddIPv6Protocol', port)
    assert served.call('IPv6.GetLinkLocalIP', ipv6) == STR(link_local)


def test_manual_addresses(served):
    ipv6 = ipv6_on(served)
    steps = [  # command, arguments, error or None, manual list afterwards
        ('AddManualIP', [STR('2001:db8::1'), I32(48)], None, ['2001:0db8:0000:0000:0000:0000:0000:0001/48']),
        ('AddManualIP', [STR('2001:DB8::2'), I32(64)], None,
         ['2001:0db8:0000:0000:0000:0000:0000:0001/48', '2001:0db8:0000:0000:0000:0000:0000:0002/64']),
        ('AddManualIP', [STR('2001:db8:0::1'), I32(7)], None,  # the same address takes the new prefix
         ['2001:0db8:0000:0000:0000:0000:0000:0002/64', '2001:0db8:0000:0000:0000:0000:0000:0001/7']),
        ('AddManualIP', [STR('2001:db8::3'), I32(129)], 'InvalidConfig', None),
        ('AddManualIP', [STR('2001:db8::1/128'), I32(64)], 'BadIPv6Address', None),
        ('AddManualIP', [STR(''), I32(64)], 'BadIPv6Address', None),
        ('AddManualIP', [STR('::ffff:10.0.0.1/96'), I32(64)], 'BadIPv6Address', None),
        ('RemoveManualIP', [STR('2001:db8::2/64')], 'BadIPv6Address', None),
        ('RemoveManualIP', [STR('2001:db8::9')], None, None),  # never added: nothing happens
        ('RemoveManualIP', [STR('2001:0DB8::0002')], None, ['2001:0db8:0000:0000:0000:0000:0000:0001/7']),
        ('ClearManualIPs', [], None, []),
    ]
    expected = []
    for command, args, error, after in steps:
        if error:
            assert refused(served, 'IPv6.' + command, ipv6, *args)[0] == error, args
        else:
            assert served.call('IPv6.' + command, ipv6, *args) is None
        expected = expected if after is None else after
        assert served.call('IPv6.GetManualIPs', ipv6) == STR(*expected), (command, args)


def test_gateway_is_empty_until_set_and_kept_in_full_form(served):
    ipv6 = ipv6_on(served)
    assert served.call('IPv6.GetGateway', ipv6) == STR('')
    assert refused(served, 'IPv6.SetGateway', ipv6, STR('fe80::1/64'))[0] == 'BadIPv6Address'
    assert served.call('IPv6.SetGateway', ipv6, STR('FE80::1')) is None
    assert served.call('IPv6.GetGateway', ipv6) == STR('fe80:0000:0000:0000:0000:0000:0000:0001')


@pytest.mark.parametrize('routers,stateless,advertised', [
    ([], None, []),
    ([ROUTER], ['2001:0db8:0001:0000:0211:22ff:fe33:4455/64'], ['fe80:0000:0000:0000:0000:0000:0000:0001/64']),
    ([dict(ROUTER, prefix='2001:db8:2::/48'), dict(ROUTER, address='fe80::2', prefix='2001:db8:3::/64')],
     ['2001:0db8:0003:0000:0211:22ff:fe33:4455/64'],  # no address from a /48
     ['fe80:0000:0000:0000:0000:0000:0000:0001/48', 'fe80:0000:0000:0000:0000:0000:0000:0002/64']),
])
def test_stateless_autoconfiguration(served, routers, stateless, advertised):
    ipv6 = ipv6_on(served, routers=routers)
    for _ in range(2):  # a second run gives the same, not twice as much
        if stateless is None:
            assert refused(served, 'IPv6.StatelessAutoconfiguration', ipv6)[0] == 'RouterSolicitationFailed'
        else:
            assert served.call('IPv6.StatelessAutoconfiguration', ipv6) is None
        assert served.call('IPv6.GetStatelessIPs', ipv6) == STR(*(stateless or []))
        assert served.call('IPv6.GetRouters', ipv6) == STR(*advertised)
    assert served.call('IPv6.GetDHCPIPs', ipv6) == STR()
    assert served.call('IPv6.GetManualIPs', ipv6) == STR()


def test_neighbour_resolution_and_its_cache(served):
    ipv6 = ipv6_on(served, routers=[ROUTER], neighbours={'2001:db8:1::9': '00:aa:bb:cc:dd:ee'})
    steps = [  # command, address, reply, exchanges counted so far
        ('Resolve', 'fe80::1', '00:1b:c5:00:00:01', 1),
        ('Resolve', 'FE80:0::1', '00:1b:c5:00:00:01', 1),            # the same address, cached
        ('NeighborDiscovery', 'fe80::1', '00:1b:c5:00:00:01', 2),
        ('NeighborDiscovery', '2001:db8:1::9', '00:aa:bb:cc:dd:ee', 3),
        ('Resolve', '2001:db8:1::9', '00:aa:bb:cc:dd:ee', 3),
        ('Resolve', 'fe80::7', 'AddressResolutionFailed', 4),
        ('NeighborDiscovery', 'ff02::1', 'InvalidDestination', 4),
        ('Resolve', '::', 'InvalidDestination', 4),
        ('NeighborDiscovery', 'fe80::1/64', 'BadIPv6Address', 4),
    ]
    for command, address, reply, exchanges in steps:
        if ':' in reply:
            assert served.call('IPv6.' + command, ipv6, STR(address)) == STR(reply), address
        else:
            assert refused(served, 'IPv6.' + command, ipv6, STR(address))[0] == reply, address
        assert served.data(ipv6).get('exchanges', 0) == exchanges, address


def test_source_address_selection(served):
    ipv6 = ipv6_on(served, routers=[ROUTER])
    link_local = 'fe80:0000:0000:0000:0211:22ff:fe33:4455'
    assert served.call('IPv6.SelectSourceAddress', ipv6, STR('2001:db8:9::1')) == STR(link_local)
    served.call('IPv6.StatelessAutoconfiguration', ipv6)
    served.call('IPv6.AddManualIP', ipv6, STR('2001:db8:9::5'), I32(64))
    cases = [  # destination, source
        ('fe80::99', link_local),                                           # same scope
        ('ff02::1', link_local),                                            # link-scope multicast
        ('2001:db8:1::77', '2001:0db8:0001:0000:0211:22ff:fe33:4455'),      # longest match
        ('2001:db8:9::77', '2001:0db8:0009:0000:0000:0000:0000:0005'),
        ('2001:db8:9::5', '2001:0db8:0009:0000:0000:0000:0000:0005'),       # itself
        ('3fff::1', '2001:0db8:0009:0000:0000:0000:0000:0005'),             # a tie: the earlier one
    ]
    for destination, source in cases:
        assert served.call('IPv6.SelectSourceAddress', ipv6, STR(destination)) == STR(source), destination
    assert refused(served, 'IPv6.SelectSourceAddress', ipv6, STR('nowhere'))[0] == 'BadIPv6Address'


@pytest.mark.parametrize('config', [
    {'arp_table': {'10.0.0.1': 'not a mac'}},
    {'arp_table': {'::1': '00:11:22:33:44:55'}},
    {'neighbours': {'10.0.0.1': '00:11:22:33:44:55'}},
    {'routers': [{'address': 'fe80::1', 'mac': '00:11:22:33:44:55'}]},
    {'routers': [dict(ROUTER, prefix='2001:db8:1::1/64')]},
    {'routers': [dict(ROUTER, address='10.0.0.1')]},
])
def test_bad_link_configuration_is_refused(served, config):
    with pytest.raises(ValueError):
        served.reset(**config)
    assert served.emu.config['routers'] == [] and served.emu.config['arp_table'] == {}


def test_cache_entries_expire_after_120_seconds(served, ipv4, monkeypatch):
    from lwemu.handlers import _link
    now = [1000.0]
    monkeypatch.setattr(_link.time, 'monotonic', lambda: now[0])
    for advance, exchanges in [(0, 1), (119.9, 1), (0.2, 2), (60, 2)]:
        now[0] += advance
        served.call('IPv4.ResolveIP', ipv4, STR('10.0.0.1'), I32(1))
        assert served.data(ipv4)['exchanges'] == exchanges, advance
