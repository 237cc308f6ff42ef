"""Generic object store: every server-side object the emulator holds.

Objects are named by remote identifiers that the store hands out: integers
(the INT64 form, default) or byte strings (the STRING form), chosen per store.
An object has a class name, an optional parent (destroying a parent destroys
its children), the session that created it (its objects go when the
connection goes), attribute values as trees, and free per-handler data.

The store belongs to the emulator's event-loop thread; nothing locks it.
"""

from . import codec
from .errors import ServerError, not_found

ID_INT = 'int'
ID_STRING = 'string'


class StoredObject:
    __slots__ = ('id', 'cls', 'parent', 'owner', 'attrs', 'data')

    def __init__(self, remote_id, cls, parent, owner):
        self.id = remote_id
        self.cls = cls
        self.parent = parent
        self.owner = owner
        self.attrs = {}
        self.data = {}

    def to_json(self):
        return {
            'id': self.id if isinstance(self.id, int) else codec.id_text(self.id),
            'id_kind': codec.INT64 if isinstance(self.id, int) else codec.STRING,
            'class': self.cls,
            'parent': None if self.parent is None else codec.id_text(self.parent),
            'owner': self.owner,
            'attrs': {k: codec.to_json(v) for k, v in sorted(self.attrs.items())},
            'data': {k: v for k, v in self.data.items() if _plain(v)},
        }


class ObjectStore:
    def __init__(self, id_kind=ID_INT):
        if id_kind not in (ID_INT, ID_STRING):
            raise ValueError('id kind must be %r or %r' % (ID_INT, ID_STRING))
        self.id_kind = id_kind
        self._next = 1
        self._objects = {}  # remote id -> StoredObject, in creation order

    def new_id(self):
        n = self._next
        self._next += 1
        if self.id_kind == ID_STRING:
            return b'lw-%06d' % n
        return n

    def create(self, cls, parent=None, owner=None):
        if parent is not None and parent not in self._objects:
            raise not_found(codec.id_text(parent))
        remote_id = self.new_id()
        obj = StoredObject(remote_id, cls, parent, owner)
        self._objects[remote_id] = obj
        return obj

    def find(self, remote_id, cls=None):
        obj = self._objects.get(remote_id)
        if obj is None or (cls is not None and obj.cls not in _as_tuple(cls)):
            return None
        return obj

    def get(self, remote_id, cls=None):
        """The object, or the server's not-found error (also for an object
        of another class than the command's)."""
        obj = self.find(remote_id, cls)
        if obj is None:
            raise not_found(codec.id_text(remote_id))
        return obj

    def destroy(self, remote_id):
        """Removes the object and everything below it; an unknown
        identifier is tolerated. Returns the number of objects removed."""
        if remote_id not in self._objects:
            return 0
        doomed = {remote_id}
        # Children were created after their parent, so one pass in creation
        # order collects the whole subtree.
        for obj in self._objects.values():
            if obj.parent in doomed:
                doomed.add(obj.id)
        for rid in doomed:
            del self._objects[rid]
        return len(doomed)

    def destroy_owned(self, owner):
        removed = 0
        for rid in [o.id for o in self._objects.values() if o.owner == owner]:
            removed += self.destroy(rid)
        return removed

    def objects(self, cls=None):
        return [o for o in self._objects.values() if cls is None or o.cls in _as_tuple(cls)]

    def children(self, parent, cls=None):
        return [o for o in self.objects(cls) if o.parent == parent]

    def __len__(self):
        return len(self._objects)


def _plain(value):
    """Whether a data value is JSON as it is (handler-private values such as
    caches of tuples are left out of the control channel's view)."""
    if isinstance(value, (int, float, str, bool, type(None))):
        return True
    if isinstance(value, list):
        return all(_plain(v) for v in value)
    if isinstance(value, dict):
        return all(isinstance(k, str) and _plain(v) for k, v in value.items())
    return False


def _as_tuple(cls):
    return (cls,) if isinstance(cls, str) else tuple(cls)


def _holder(data, key):
    """The dict in `data` that the keys `key` lead to, but for the last."""
    for step in key[:-1]:
        data = data[step]
    return data


class Attribute:
    """One stored value of a class: its default tree, the wire names of its
    setter and getter (either may be None) and an optional
    `convert(ctx, obj, value) -> tree` that checks a new value (raising a
    ServerError to refuse it, leaving the stored one) and gives the tree to
    store, for example a normalised form."""

    def __init__(self, default, set_cmd=None, get_cmd=None, convert=None):
        self.default = default
        self.set_cmd = set_cmd
        self.get_cmd = get_cmd
        self.convert = convert


class ObjectClass:
    """Declares a class of server objects and the commands that act on it
    generically:

    - `create`: arguments [parent id, more...] when `parents` is given, else
      [more...]; answers the new identifier. The further arguments are kept
      in `obj.data['create_args']` (a list of trees) and `on_create(ctx, obj,
      args)` may look at them or refuse with a ServerError;
    - `destroy`: [id]; unknown identifiers are tolerated; answers nothing;
    - per attribute, a setter [id, value...] that stores the value (one
      argument as it came, several as one LIST) and a getter [id] that
      answers the stored value or the attribute's default; a DataValue
      (or a DataSetting) among the attributes keeps its value in the
      object's data instead (see there).
    """

    def __init__(self, name, create=None, destroy=None, parents=(), attributes=None,
                 on_create=None, on_destroy=None):
        self.name = name
        self.create = create
        self.destroy = destroy
        self.parents = _as_tuple(parents) if parents else ()
        self.attributes = dict(attributes or {})
        self.on_create = on_create
        self.on_destroy = on_destroy

    def commands(self):
        """(wire name, handler) pairs for the registry."""
        out = []
        if self.create:
            out.append((self.create, self._create))
        if self.destroy:
            out.append((self.destroy, self._destroy))
        for attr_name, attr in self.attributes.items():
            data = isinstance(attr, DataValue)
            if attr.set_cmd:
                out.append((attr.set_cmd, self._data_setter(attr) if data else self._setter(attr_name, attr)))
            if attr.get_cmd:
                out.append((attr.get_cmd, self._data_getter(attr) if data else self._getter(attr_name, attr)))
        return out

    def _create(self, ctx, args):
        parent = None
        rest = list(args.items) if args.kind == codec.LIST else []
        if self.parents:
            parent_id = codec.read_id(codec.arg(args, 0, self.create), 'parent identifier')
            parent = ctx.store.get(parent_id, self.parents).id
            rest = rest[1:]
        obj = ctx.store.create(self.name, parent=parent, owner=ctx.session_id)
        obj.data['create_args'] = rest
        if self.on_create:
            try:
                self.on_create(ctx, obj, rest)
            except Exception:
                ctx.store.destroy(obj.id)
                raise
        return codec.pack_id(obj.id)

    def _destroy(self, ctx, args):
        remote_id = codec.read_id(codec.arg(args, 0, self.destroy))
        obj = ctx.store.find(remote_id, self.name)
        if obj is not None:
            if self.on_destroy:
                self.on_destroy(ctx, obj)
            ctx.store.destroy(remote_id)
        return None

    def _setter(self, attr_name, attr):
        def handler(ctx, args):
            obj = ctx.store.get(codec.read_id(codec.arg(args, 0)), self.name)
            values = list(args.items[1:])
            if not values:
                raise ServerError('TechnicalError', 'missing value')
            value = values[0] if len(values) == 1 else codec.Node(codec.LIST, values)
            if attr.convert:
                value = attr.convert(ctx, obj, value)
            obj.attrs[attr_name] = value
            return None
        return handler

    def _getter(self, attr_name, attr):
        def handler(ctx, args):
            obj = ctx.store.get(codec.read_id(codec.arg(args, 0)), self.name)
            return obj.attrs.get(attr_name, attr.default)
        return handler

    def _data_object(self, ctx, args):
        return ctx.store.get(codec.read_id(codec.arg(args, 0, self.name.lower())), self.name)

    def _data_setter(self, value):
        def handler(ctx, args):
            obj = self._data_object(ctx, args)
            new = value.take(args)
            _holder(obj.data, value.key)[value.key[-1]] = new
            if value.then:
                value.then(obj)
            return None
        return handler

    def _data_getter(self, value):
        def handler(ctx, args):
            data = self._data_object(ctx, args).data
            return value.answer(_holder(data, value.key)[value.key[-1]])
        return handler


class DataValue:
    """A value the handlers themselves work with (a count the traffic model
    reads, a switch): kept plainly in the object's data under `key` (a key,
    or a tuple of keys through nested dicts), not as a tree among its
    attributes; the class's on_create puts the first value there. The setter [id, value, ...] decodes the value with `read(node,
    what)` (a missing value is named `what`, a missing identifier after the
    class in lower case), lets `check(value, what)` refuse it with a
    ServerError or give the value to store, stores it, then calls
    `then(obj)`; further arguments are ignored. The getter [id] answers
    `answer(value)`."""

    def __init__(self, key, set_cmd, read, what, check=None, then=None, get_cmd=None, answer=None):
        self.key = (key,) if isinstance(key, str) else tuple(key)
        self.set_cmd = set_cmd
        self.read = read
        self.what = what
        self.check = check
        self.then = then
        self.get_cmd = get_cmd
        self.answer = answer

    def take(self, args):
        """The value to store from the setter's arguments, or a refusal."""
        new = self.read(codec.arg(args, 1, self.what), self.what)
        if self.check:
            new = self.check(new, self.what)
        return new


class DataSetting(DataValue):
    """Several values that one setter [id, value, value, ...] sets together,
    kept in the object's data under `key` as one dict: {'kind': kind} (when
    `kind` is given) and an entry per field. `fields` lists (field, what,
    check) in argument order; each value is decoded by `read(node, what)`
    and checked at once by its `check(value, what)` (None: any value it
    reads), which refuses with a ServerError or gives the value to store;
    after the last, `check_all(setting)` may refuse the whole. Then the dict
    is stored and `then(obj)` runs, as for a DataValue. Further arguments
    are ignored; there is no getter."""

    def __init__(self, key, set_cmd, read, fields, kind=None, check_all=None, then=None):
        super().__init__(key, set_cmd, read, None, then=then)
        self.fields = tuple(fields)
        self.kind = kind
        self.check_all = check_all

    def take(self, args):
        setting = {} if self.kind is None else {'kind': self.kind}
        for index, (field, what, check) in enumerate(self.fields, 1):
            new = self.read(codec.arg(args, index, what), what)
            setting[field] = check(new, what) if check else new
        if self.check_all:
            self.check_all(setting)
        return setting


def accessors(area, defaults, convert=None):
    """Attributes with the usual wire names: {"MAC": default} gives "MAC"
    with "<area>.SetMAC" and "<area>.GetMAC"; `convert` maps names to the
    attributes' converters."""
    convert = convert or {}
    return {name: Attribute(default, '%s.Set%s' % (area, name), '%s.Get%s' % (area, name),
                            convert.get(name))
            for name, default in defaults.items()}


def data_accessors(area, read, table, answer=None, then=None):
    """Values kept in the objects' data, with the usual wire names, one
    table line each: {"Gap": (key, what, check)} gives a DataValue with
    "<area>.SetGap", its value read by `read` and checked by `check` (None:
    any value it reads), and with `answer` also "<area>.GetGap"; `then` maps
    names to what runs once their value is stored."""
    then = then or {}
    return {name: DataValue(key, '%s.Set%s' % (area, name), read, what, check, then.get(name),
                            '%s.Get%s' % (area, name) if answer else None, answer)
            for name, (key, what, check) in table.items()}
