"""The VLAN area in process: tags per port with their maximum, the indexed
and the plain forms, protocol identifiers by position."""

import pytest

from lwemu.codec import I32
from lwemu.errors import ServerError


def refused(served, command, *args):
    with pytest.raises(ServerError) as error:
        served.call(command, *args)
    return error.value.names[-1], error.value.message


@pytest.mark.parametrize('max_tags,stacking,allowed', [
    (None, True, 4), (2, True, 2), (0, True, 0), (None, False, 1), (3, False, 1),
])
def test_tags_up_to_the_maximum(served, max_tags, stacking, allowed):
    member = {} if max_tags is None else {'max_vlan_tags': max_tags}
    served.reset(equipment=[{'type': 'nontrunk', 'interfaces': [member]}])
    if not stacking:
        served.emu.edit_commands(drop=['VLAN.GetCount'])
    port, other = served.port(), served.port()
    for _ in range(allowed):
        assert served.call('VLAN.AddVLANTag', port) is None
    assert refused(served, 'VLAN.AddVLANTag', port) == ('MaxVLANCountExceeded', str(allowed))
    assert len(served.data(port)['vlan_tags']) == allowed
    if allowed:  # the limit is per port
        assert served.call('VLAN.AddVLANTag', other) is None
    if stacking:
        assert served.call('VLAN.GetCount', port) == I32(allowed)


def test_protocol_identifier_by_position_until_set(served):
    port = served.port()
    expected = []
    for _ in range(3):  # each new tag is the innermost: the ones before turn S-TAG
        served.call('VLAN.AddVLANTag', port)
        expected = [0x88A8] * len(expected) + [0x8100]
        assert [served.call('VLAN.GetProtocolIdByIndex', port, I32(i)) for i in range(len(expected))] == \
            [I32(v) for v in expected]
    served.call('VLAN.SetProtocolIdByIndex', port, I32(2), I32(0x9100))
    served.call('VLAN.SetProtocolIdByIndex', port, I32(0), I32(0x8100))
    served.call('VLAN.AddVLANTag', port)
    assert [served.call('VLAN.GetProtocolIdByIndex', port, I32(i)).items[0] for i in range(4)] == \
        [0x8100, 0x88A8, 0x9100, 0x8100]


FIELD_VALUES = [  # field, default, accepted values, refused values
    ('Id', 0, [1, 107, 4095], [-1, 4096, 5000]),
    ('Priority', 0, [3, 7], [-1, 8, 9]),
    ('DropEligible', 0, [1, 0], []),
    ('ProtocolId', 0x8100, [0x88A8, 0, 0xFFFF], [-1, 0x10000]),
]


@pytest.mark.parametrize('field,default,good,bad', FIELD_VALUES)
def test_indexed_fields_address_their_own_tag(served, field, default, good, bad):
    port = served.port()
    served.call('VLAN.AddVLANTag', port)
    served.call('VLAN.AddVLANTag', port)
    get, put = 'VLAN.Get%sByIndex' % field, 'VLAN.Set%sByIndex' % field
    inner_default = I32(default)  # the tag at 1 is the innermost
    for value in good:
        assert served.call(put, port, I32(0), I32(value)) is None
        assert served.call(get, port, I32(0)) == I32(value)
        assert served.call(get, port, I32(1)) == inner_default
    for value in bad:
        assert refused(served, put, port, I32(1), I32(value))[0] == 'InvalidConfig'
        assert served.call(get, port, I32(1)) == inner_default
    for index in (-1, 2):
        assert refused(served, get, port, I32(index))[0] == 'InvalidConfig'
        assert refused(served, put, port, I32(index), I32(good[0]))[0] == 'InvalidConfig'


@pytest.mark.parametrize('field,default,good,bad', [f for f in FIELD_VALUES if f[0] != 'ProtocolId'])
def test_plain_forms_address_the_first_tag(served, field, default, good, bad):
    port = served.port()
    assert refused(served, 'VLAN.Get' + field, port)[0] == 'InvalidConfig'
    served.call('VLAN.AddVLANTag', port)
    for value in good:
        assert served.call('VLAN.Set' + field, port, I32(value)) is None
        assert served.call('VLAN.Get' + field, port) == I32(value)
        assert served.call('VLAN.Get%sByIndex' % field, port, I32(0)) == I32(value)
    for value in bad:
        assert refused(served, 'VLAN.Set' + field, port, I32(value))[0] == 'InvalidConfig'
    assert 'VLAN.GetProtocolId' not in served.emu.command_names()


def test_tags_go_with_their_port(served):
    port = served.port()
    served.call('VLAN.AddVLANTag', port)
    served.call('Port.Destroy', port)
    with pytest.raises(ServerError, match='Remote object not found'):
        served.call('VLAN.GetCount', port)
