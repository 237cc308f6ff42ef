"""The PPPoE and PPP areas in process: IPCP addresses from the pool (one
per PPP object, kept over a new start), the open flags, the IPv6CP
identifier from the port's MAC address, and the refusals."""

import pytest

from lwemu.codec import I32, STR
from lwemu.errors import ServerError


def refused(served, command, *args):
    with pytest.raises(ServerError) as error:
        served.call(command, *args)
    return error.value.names[-1], error.value.message


def pppoe(served, port=None):
    """A client on a (new) port and its PPP object."""
    client = served.call('PPPoE.Client.Create', port or served.port())
    return client, served.call('PPP.CreateOnTopOfPPPoE', client)


def addresses(served, ppp):
    return [served.call('PPP.IPv4CP.Get%sIPAddress' % end, ppp).items[0].decode() for end in ('Local', 'Remote')]


def test_each_ppp_object_takes_its_own_pool_address_and_keeps_it(served):
    served.reset(ppp_ipv4_pool={'first': '10.0.0.100', 'count': 2})
    port = served.port()
    first, second, third = (pppoe(served, port) for _ in range(3))
    assert served.call('PPPoE.Client.Start', first[0]) == I32(1)
    assert served.call('PPPoE.Client.Start', first[0]) == I32(2)
    assert addresses(served, first[1]) == ['10.0.0.100', '10.0.0.1']
    served.call('PPPoE.Client.Start', second[0])
    assert addresses(served, second[1])[0] == '10.0.0.101'
    assert refused(served, 'PPPoE.Client.Start', third[0]) == ('SessionUnavailable',
                                                               'no IPv4 address left in the pool')
    assert served.call('PPPoE.Client.GetStatus', third[0]) == I32(0)
    # A configured address needs no pool.
    served.call('PPP.IPv4CP.SetLocalIPAddress', third[1], STR('192.0.2.5'))
    served.call('PPPoE.Client.Start', third[0])
    assert addresses(served, third[1]) == ['192.0.2.5', '10.0.0.1']


def test_closed_protocols_are_not_negotiated(served):
    client, ppp = pppoe(served)
    served.call('PPP.IPv4CP.Close', ppp)
    served.call('PPP.IPv6CP.Close', ppp)
    served.call('PPPoE.Client.Start', client)
    assert addresses(served, ppp) == ['0.0.0.0', '0.0.0.0']
    assert served.call('PPP.IPv6CP.GetRemoteInterfaceId', ppp) == STR('00:00:00:00:00:00:00:00')
    served.call('PPP.IPv4CP.Open', ppp)
    served.call('PPP.IPv6CP.Open', ppp)
    served.call('PPPoE.Client.Start', client)
    assert addresses(served, ppp) == ['10.0.0.100', '10.0.0.1']
    assert served.call('PPP.IPv6CP.GetRemoteInterfaceId', ppp) == STR('02:00:5e:ff:fe:00:53:01')


def test_the_local_interface_id_is_the_eui_64_of_the_mac(served):
    port = served.port()
    served.call('Port.SetMAC', port, STR('00:11:22:33:44:55'))
    _, ppp = pppoe(served, port)
    assert served.call('PPP.IPv6CP.GetLocalInterfaceId', ppp) == STR('02:11:22:ff:fe:33:44:55')


@pytest.mark.parametrize('command, args, error', [
    ('PPP.IPv4CP.SetLocalIPAddress', [STR('10.0.0')], ('BadIPv4Address', '10.0.0')),
    ('PPP.IPv4CP.SetLocalIPAddress', [STR('')], ('BadIPv4Address', '')),
])
def test_refusals(served, command, args, error):
    _, ppp = pppoe(served)
    assert refused(served, command, ppp, *args) == error


def test_the_offered_service_names(served):
    served.reset(pppoe_service_names=['internet'])
    client, _ = pppoe(served)
    assert served.call('PPPoE.Client.SetServiceName', client, STR('internet')) is None
    assert refused(served, 'PPPoE.Client.SetServiceName', client, STR('tv')) == ('PPPoEServiceNameError', 'tv')
    assert served.data(client)['service_name'] == 'internet'
