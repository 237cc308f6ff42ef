"""Server errors: the name chains a traffic server reports.

A failed command is answered with result code 101 and a list of error type
names, most general first and most specific last, plus a message. The chains
follow the server's own error classes; `chain` builds one from the most
specific name so that handlers and test scripts need name only that.
"""

# Parent of every error class the server reports ("" for the two roots).
_PARENT = {
    'TechnicalError': '',
    'DomainError': '',
}
for _name in ('ConfigError', 'InitializationError', 'InProgressError',
              'TCPConnectionResetByPeer', 'TCPConnectionAborted'):
    _PARENT[_name] = 'DomainError'
for _name in ('AddressResolutionFailed', 'DHCPFailed', 'PPPoEDiscoveryTimeout',
              'RouterRequired', 'RouterSolicitationFailed', 'TCPAlreadyConnected',
              'TCPConnectionRefused', 'TCPConnectionTimout'):
    _PARENT[_name] = 'InitializationError'
_PARENT['ConfigAttemptedDuringRun'] = 'InProgressError'
for _name in ('BadFilter', 'BadFrameLength', 'BadIPAddress', 'BadMACAddress',
              'DeviceAlreadyLocked', 'DeviceNotLocked', 'DeviceUnavailable',
              'DuplicateAddressDetected', 'FrameSizeExceedsMDL', 'FrameTooSmall',
              'HTTPRestartNotAllowed', 'IncompleteConfig', 'InvalidConfig',
              'InvalidCongestionAvoider', 'InvalidDestination', 'InvalidPortNumber',
              'InvalidRangeBoundaries', 'InvalidRequestSize', 'InvalidRequestURI',
              'InvalidWindowScaleFactor', 'MaxNumberOfDevicesLocked',
              'MaxVLANCountExceeded', 'NotAllowed', 'OnlyOneFrameAllowed',
              'PPPoEServiceNameError', 'PortNumberAlreadyUsed', 'ProtocolInUse',
              'SessionAlreadyExists', 'SessionUnavailable', 'SystemError',
              'UnknownMobileDevice', 'UnsupportedConfig', 'UnsupportedOSError',
              'UnsupportedRxCounter'):
    _PARENT[_name] = 'ConfigError'
_PARENT['BadIPv4Address'] = 'BadIPAddress'
_PARENT['BadIPv6Address'] = 'BadIPAddress'
del _name

KNOWN_ERRORS = frozenset(_PARENT)


def chain(name):
    """The full name list for a known error class, most general first; an
    unknown name stands alone."""
    names = []
    while name:
        names.append(name)
        name = _PARENT.get(name, '')
    return list(reversed(names))


def names_of(given):
    """A name list from a test's description: a single name is expanded to
    its chain, a list is taken as it is (so a test can send any list, an
    empty or unusual one included)."""
    if isinstance(given, str):
        return chain(given)
    return [str(n) for n in given]


class ServerError(Exception):
    """Raised by a command handler to answer with code 101."""

    def __init__(self, names, message=''):
        self.names = names_of(names)
        self.message = str(message)
        super().__init__('%s: %s' % ('/'.join(self.names), self.message))


def not_found(remote_id_text):
    """What the server says about an identifier it does not know."""
    return ServerError('TechnicalError', 'Remote object not found: %s' % remote_id_text)
