"""What the port, IPv4 and IPv6 areas share about the emulated link: MAC
address texts, the modified EUI-64 interface identifier, address parsing and
neighbour resolution through a per-object cache.

Not an area of its own (the leading underscore keeps `load_all` away).
"""

import ipaddress
import re
import time

from ..errors import ServerError

# The three MAC forms a port accepts: six groups of one or two hex digits,
# three groups of four, or twelve digits; separators ':', '.' or '-'.
_MAC_FORMS = (
    re.compile(r'^([0-9a-f]{1,2})[:.-]([0-9a-f]{1,2})[:.-]([0-9a-f]{1,2})[:.-]'
               r'([0-9a-f]{1,2})[:.-]([0-9a-f]{1,2})[:.-]([0-9a-f]{1,2})$', re.I),
    re.compile(r'^([0-9a-f]{2})([0-9a-f]{2})[:.-]([0-9a-f]{2})([0-9a-f]{2})[:.-]'
               r'([0-9a-f]{2})([0-9a-f]{2})$', re.I),
    re.compile(r'^([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})$', re.I),
)

# What a port answers with before its MAC address is set (a real port has
# one from its server; the emulator has no better choice than zeros).
DEFAULT_MAC = '00:00:00:00:00:00'

# ARP and neighbour cache entries live this long (seconds).
CACHE_LIFETIME = 120.0


def parse_mac(text):
    """The six bytes of a MAC text in one of the accepted forms, else None."""
    for form in _MAC_FORMS:
        match = form.match(text)
        if match:
            return bytes(int(group, 16) for group in match.groups())
    return None


def mac_text(mac_bytes):
    return ':'.join('%02x' % b for b in mac_bytes)


def normal_mac(text, what='MAC address'):
    """The lower-case colon form of a MAC text; ValueError otherwise (for
    configuration entries)."""
    mac = parse_mac(text) if isinstance(text, str) else None
    if mac is None:
        raise ValueError('%s: not a MAC address: %r' % (what, text))
    return mac_text(mac)


def interface_id(mac_text_):
    """The modified EUI-64 identifier of a MAC address (RFC 4291, appendix
    A): ff:fe in the middle and the universal/local bit inverted."""
    mac = parse_mac(mac_text_)
    return bytes([mac[0] ^ 0x02]) + mac[1:3] + b'\xff\xfe' + mac[3:]


def parse_ipv4(text):
    """An IPv4 address from four decimal numbers 0..255 separated by dots
    (leading zeros read as decimal, as a plain number scanner does), else
    None. A real server's parser is not known; this accepts what the
    library's own check passes in the usual cases and answers the
    normalised form."""
    parts = text.strip().split('.')
    if len(parts) != 4:
        return None
    values = []
    for part in parts:
        digits = part[1:] if part.startswith('+') else part
        if not digits.isdigit() or not digits.isascii() or int(digits) > 255:
            return None
        values.append(int(digits))
    return ipaddress.IPv4Address(bytes(values))


def parse_ipv6(text):
    """An IPv6 address, else None (no zone index, no prefix suffix)."""
    if '%' in text or '/' in text:
        return None
    try:
        return ipaddress.IPv6Address(text)
    except ValueError:
        return None


def checked_table(table, parse, what):
    """A neighbour table from the configuration: {address text: MAC text}
    to {address: normalised MAC}; ValueError for any bad entry."""
    if not isinstance(table, dict):
        raise ValueError('%s must be an object of address: MAC entries' % what)
    out = {}
    for address, mac in table.items():
        parsed = parse(address) if isinstance(address, str) else None
        if parsed is None:
            raise ValueError('%s: not an address: %r' % (what, address))
        out[parsed] = normal_mac(mac, what)
    return out


def resolve(obj, address, use_cache, lookup, text):
    """The MAC text of a neighbour. With `use_cache`, a cache entry younger
    than CACHE_LIFETIME answers; otherwise one exchange is counted in
    obj.data['exchanges'] and `lookup(address)` answers, None meaning that
    nobody did ("AddressResolutionFailed" with the caller's text)."""
    cache = obj.data.setdefault('cache', {})
    now = time.monotonic()
    if use_cache:
        entry = cache.get(address)
        if entry is not None and entry[1] > now:
            return entry[0]
    obj.data['exchanges'] = obj.data.get('exchanges', 0) + 1
    mac = lookup(address)
    if mac is None:
        raise ServerError('AddressResolutionFailed', text)
    cache[address] = (mac, now + CACHE_LIFETIME)
    return mac
