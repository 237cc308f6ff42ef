"""Capabilities and their values as Python reads them. The emulated server's
ports do not report capabilities yet, so the test-support module makes
capabilities from records of the test's choosing."""

import textwrap

import pytest

# (name, description, version added, value type, value through its getter)
MADE = [
    ("IPv6", "True when IPv6 traffic is supported", "2.1", 0, True),
    ("Vlan.Stacking", "Maximum number of stacked VLANs supported on this Loadweaver interface", "2.3", 1, -5),
    ("Rx.Latency.Distribution.OverTime", "True when LatencyDistribution measurement over time is supported",
     "2.9", 2, ""),
    ("UNKNOWN", "Unknown capability", "0", 0, False),
]


@pytest.fixture
def capabilities(lw, lwtest):
    made = lwtest.CapabilitiesMake()
    yield made
    lwtest.CapabilitiesClear()


def test_capabilities_and_their_values(lw, capabilities):
    assert isinstance(capabilities, lw.CapabilityList)
    for capability, (name, description, version, kind, value) in zip(capabilities, MADE):
        assert isinstance(capability, lw.Capability)
        assert (capability.NameGet(), capability.CapabilityDescriptionGet(), capability.VersionAddedGet()) == (
            name, description, version)
        held = capability.ValueGet()
        assert isinstance(held, lw.CapabilityValue) and not held.this.own()
        assert held.TypeGet() == kind
        getter = {0: held.BooleanGet, 1: held.IntegerGet, 2: held.StringGet}[kind]
        assert getter() == value


@pytest.mark.parametrize("index,getter,info", [
    (0, "StringGet", "Capability value is not a string!"),
    (1, "BooleanGet", "Capability value is not a boolean!"),
    (1, "StringGet", "Capability value is not a string!"),
    (2, "BooleanGet", "Capability value is not a boolean!"),
    (2, "IntegerGet", None),
])
def test_value_of_another_type_raises_technical_error(lw, capabilities, index, getter, info):
    with pytest.raises(lw.TechnicalError) as error:
        getattr(capabilities[index].ValueGet(), getter)()
    if info is not None:
        assert error.value.getInfo() == info
    assert error.value.getMessage().startswith("BadCastException")


def test_boolean_reads_as_integer(capabilities):
    assert capabilities[0].ValueGet().IntegerGet() == 1
    assert capabilities[3].ValueGet().IntegerGet() == 0


def test_description_texts(capabilities):
    text = capabilities[1].DescriptionGet()
    assert "Name: Vlan.Stacking" in text and "Version Added: 2.3" in text
    assert "Value: -5" in text and "Type: Integer" in text


def test_delete_capability_only_drops_pythons_claim(lw, raw, capabilities):
    capability = capabilities[0]
    assert raw.delete_Capability(capability) is None
    assert capability.NameGet() == "IPv6"


@pytest.mark.parametrize("constant,value", [
    ("CapabilityValue_Type_BOOLEAN", 0), ("CapabilityValue_Type_INTEGER", 1), ("CapabilityValue_Type_STRING", 2),
])
def test_value_type_constants(raw, constant, value):
    assert getattr(raw, constant) == value


@pytest.mark.parametrize("args", [(), (1,), (None, 0), ("stream", 0), (1, 2, 3)])
def test_stream_operator_answers_not_implemented(raw, args):
    assert raw.__lshift__(*args) is NotImplemented


@pytest.mark.parametrize("function,text", [
    ("Capability_NameGet", "Returns a human-readable name of the capability."),
    ("Capability_CapabilityDescriptionGet", "Returns a human-readable description of the capability."),
    ("Capability_ValueGet", "Returns a CapabilityValue object."),
    ("CapabilityValue_TypeGet", "Returns the type of value."),
    ("CapabilityValue_BooleanGet", "Returns the value as a boolean."),
    ("CapabilityValue_IntegerGet", "Returns the value as an integer."),
    ("CapabilityValue_StringGet", "Returns the value as a string."),
])
def test_documentation_summaries(raw, function, text):
    assert getattr(raw, function).__doc__.strip().splitlines()[0] == text


@pytest.mark.parametrize("function", [
    "CapabilityValue_TypeGet", "CapabilityValue_BooleanGet", "CapabilityValue_IntegerGet", "CapabilityValue_StringGet",
])
def test_value_getters_example_reads_each_value_by_its_type(lw, raw, capabilities, function):
    # The four getters share one example; run it on a value of every type.
    example = textwrap.dedent(getattr(raw, function).__doc__.split("Example:\n", 1)[1])
    for capability, (_, _, _, _, value) in zip(capabilities, MADE):
        printed = []
        exec(example, dict(vars(lw)), {"capability": capability, "print": printed.append})
        assert printed == [value]
