"""Checks shared by the tables of documentation texts and argument type names.

A text row names a function and the fragments its text must hold (None: the
function carries no text); fragments are compared with the text's white
space folded, so a table need not follow the text's line breaks. A version
stands in a line of its own, as a directive (".. versionadded:: X") in an
area's own texts or as a sentence ("Added in version X.") in the port's.

A type row names a function, its arguments (names of a test's objects, or
values), the number of the wrong one, the error raised and the type the
error text names.

A table holds a row for every function of its classes: the module's
functions whose names start with the class's name and "_" (or with another
prefix a table covers), SWIG's registration helpers aside.
"""

import re

import pytest

VERSION_LINE = re.compile(r"^(?:\.\. versionadded:: (\S+)|Added in version (\S+)\.)$", re.M)
SWIG_HELPERS = ("_swigregister", "_swiginit")


def check_text(raw, function, fragments, version=None):
    text = getattr(raw, function).__doc__
    if fragments is None:
        assert text is None
        return
    flowing = " ".join(text.split())
    for fragment in fragments:
        assert fragment in flowing
    assert ["".join(v) for v in VERSION_LINE.findall(text)] == ([version] if version else [])


def type_row_ids(rows):
    return ["%s-%r" % (row[0], row[1][row[2] - 1]) for row in rows]


def check_argument_type(raw, objects, function, arguments, number, error, declared):
    arguments = [objects.get(a, a) if isinstance(a, str) else a for a in arguments]
    with pytest.raises(error) as caught:
        getattr(raw, function)(*arguments)
    assert str(caught.value).endswith("in method '%s', argument %d of type '%s'" % (function, number, declared))


def check_table_lists_every_function(raw, listed, prefixes, others=False, once=False):
    """Asserts that `listed`, the function names of a table, holds every
    function whose name starts with one of `prefixes`, and that each name
    listed is one of those. `others`: the table may list other functions too
    (their rows are checked where they are), so only the listed names with
    one of the prefixes count. `once`: no name is listed twice."""
    listed = list(listed)
    if once:
        twice = sorted({n for n in listed if listed.count(n) > 1})
        assert twice == [], "listed twice: %s" % twice
    if others:
        listed = [n for n in listed if n.startswith(prefixes)]
    functions = {n for n in dir(raw) if n.startswith(prefixes) and callable(getattr(raw, n))
                 and not n.endswith(SWIG_HELPERS)}
    missing = sorted(functions - set(listed))
    assert missing == [], "not in the table: %s" % missing
    unknown = sorted(set(listed) - functions)
    assert unknown == [], "not a function of %s: %s" % (", ".join(prefixes), unknown)
