#!/usr/bin/env python3
"""Generates the C++ of one SOAP client unit from its description.

Two kinds of description feed a unit. A type file (.soaptypes) holds one namespace: one row
per shape of each XML type, with the codes of the clients that carry that shape, so a shape
shared by many clients is written once. A unit file (.soapunit) holds one client: its name
and code, its port, the namespaces it carries and what it does differently from the rows
(shared classes, retyped members, repeated or withheld registrations). A base file
(.soapbase) names the namespace bases that a description leaves open.

The output is one header and one source per unit below the build tree: the object model
(one class per complex type), constant type descriptors, and a constant table of the
unit's registration calls that the runtime in platform/soap walks at start-up.

The format is documented in docs/soap.md. Python 3 standard library only.

usage: soapgen.py --source-root DIR --output-root DIR [--depfile FILE] UNIT.soapunit
"""

import argparse
import os
import re
import sys

IDENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")

# XSD name: (descriptor, C++ type, category)
BUILTINS = {
    "string": ("String", "QString", "value"),
    "int": ("Int", "qint32", "value"),
    "long": ("Long", "qint64", "value"),
    "double": ("Double", "double", "value"),
    "float": ("Float", "float", "value"),
    "boolean": ("Boolean", "bool", "value"),
    "unsignedByte": ("UnsignedByte", "quint8", "value"),
    "base64Binary": ("Base64Binary", "QByteArray", "value"),
    "dateTime": ("DateTime", "::Soap::TXSDateTime", "object"),
    "date": ("Date", "::Soap::TXSDate", "object"),
    "decimal": ("Decimal", "::Soap::TXSDecimal", "object"),
    "anyType": ("AnyType", "::Soap::TScalar", "value"),
    "short": ("Short", "qint16", "value"),
}
SCALAR_KIND = {
    "string": "String", "int": "Int", "long": "Long", "double": "Double", "boolean": "Boolean",
    "unsignedByte": "Byte", "base64Binary": "Bytes", "dateTime": "DateTime", "date": "Date",
    "decimal": "Decimal", "float": "Float", "anyType": "Any", "short": "Short",
}
VALUE_CLASSES = ("dateTime", "date", "decimal")
FLAGS = {"opt": 1, "list": 2, "nillable": 4, "unqualified": 8, "attribute": 16, "text": 32,
         "ref": 128, "qualified": 256}
INVOKE_OPTIONS = ("ioDocument", "ioLiteral", "ioHasDefaultSOAPAction", "ioHasReturnParamNames",
                  "ioHasNamespace", "ioIsAppServerSOAP", "ioHasUDDIInfo", "ioHasAllSOAPActions",
                  "ioSOAP12")
SERIALIZATION_OPTIONS = ("xoHolderClass", "xoArrayClass", "xoLiteralParam", "xoInlineArrays",
                         "xoAttributeOnLastMember", "xoSimpleTypeWrapper")
CPP_KEYWORDS = set("""alignas alignof and and_eq asm auto bitand bitor bool break case catch char
char8_t char16_t char32_t class compl concept const consteval constexpr constinit const_cast continue
co_await co_return co_yield decltype default delete do double dynamic_cast else enum explicit export
extern false float for friend goto if inline int long mutable namespace new noexcept not not_eq
nullptr operator or or_eq private protected public register reinterpret_cast requires return short
signed sizeof static static_assert static_cast struct switch template this thread_local throw true
try typedef typeid typename union unsigned using virtual void volatile wchar_t while xor xor_eq
emit signals slots""".split())


class DescriptionError(Exception):
    pass


def fail(origin, message):
    raise DescriptionError("%s: %s" % (origin, message))


def tokens(text, origin):
    """Words, commas and quoted texts ("..." kept with its quotes)."""
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c.isspace():
            i += 1
        elif c == ",":
            out.append(",")
            i += 1
        elif c == "[":
            # A bracketed option text ([RequestNS="..."]) is one word, quotes included.
            j = text.find("]", i + 1)
            if j < 0:
                fail(origin, "unterminated bracketed text")
            out.append(text[i:j + 1])
            i = j + 1
        elif c == '"':
            j = text.find('"', i + 1)
            if j < 0:
                fail(origin, "unterminated quoted text")
            out.append(text[i:j + 1])
            i = j + 1
        else:
            j = i
            while j < len(text) and not text[j].isspace() and text[j] not in ',"[':
                j += 1
            out.append(text[i:j])
            i = j
    return out


def unquote(word, origin):
    if word.startswith("[") and word.endswith("]"):
        return word
    if len(word) < 2 or word[0] != '"' or word[-1] != '"':
        fail(origin, "expected a quoted text, found %r" % word)
    return word[1:-1]


def split_outside_quotes(text, sep):
    parts, cur, quoted = [], [], False
    for c in text:
        if c == '"':
            quoted = not quoted
        if c == sep and not quoted:
            parts.append("".join(cur))
            cur = []
        else:
            cur.append(c)
    parts.append("".join(cur))
    return parts


# ---------------------------------------------------------------------------------------
# Type files

class Member:
    def __init__(self, name, type_ref, flags, item, ns, xml_name, origin, redeclared=False):
        self.redeclared = redeclared  # declared again under the base's name, with its own value
        self.name = name
        self.type_ref = type_ref
        self.flags = flags
        self.item = item
        self.ns = ns
        self.xml_name = xml_name
        self.origin = origin
        self.type = None  # resolved Decl or builtin name


class Row:
    """One shape of one XML type, as written in a type file."""

    def __init__(self, prefix, uri, xml_name, origin):
        self.prefix = prefix
        self.uri = uri
        self.xml_name = xml_name
        self.origin = origin
        self.classes = [xml_name]   # class names declared from this row
        self.element_cls = None     # the class of the global element of the same name, if any
        self.class_in = {}          # service code -> class name
        self.kind = None            # complex header enum array simple
        self.base_ref = None
        self.item_ref = None
        self.xsd = None
        self.options = []
        self.members = []
        self.members_as = None      # (prefix, XML name) of a row whose members this row repeats
        self.literals = []          # (identifier, text or None)
        self.services = []


def parse_declared(text, row, origin):
    m = re.match(r"^declared as (.+)$", text.strip())
    if not m:
        fail(origin, "expected '(declared as ...)', found %r" % text)
    body = m.group(1)
    if re.search(r"\bin\b", body):
        parse_declared_per_unit(body, row, origin)
        return
    names = []
    for part in body.split(" and "):
        r = re.match(r"^(\w+?)(\d+) to (\w+?)(\d+)$", part.strip())
        if r:
            if r.group(1) != r.group(3):
                fail(origin, "a range of numbered names must keep one stem: %r" % part)
            names.extend(r.group(1) + str(n) for n in range(int(r.group(2)), int(r.group(4)) + 1))
        elif IDENT.match(part.strip()):
            names.append(part.strip())
        else:
            fail(origin, "bad class name %r" % part.strip())
    row.classes = names


def parse_declared_per_unit(body, row, origin):
    """'C in X, Y' or 'A in X, B in Y Z': the class name each listed client declares; a
    client of the row that is not listed declares the XML name. A clause names its class
    and then its clients; a word after a comma alone continues the clause before it."""
    current = None
    for part in (p.strip() for p in body.split(",")):
        m = re.match(r"^(\w+) in (\w+(?:\s+\w+)*)$", part)
        if m:
            current = m.group(1)
            codes = m.group(2).split()
        elif IDENT.match(part) and current is not None:
            codes = [part]
        else:
            fail(origin, "expected 'NAME in CODE' in the declared names, found %r" % part)
        for code in codes:
            if code in row.class_in:
                fail(origin, "client %s is given two declared names (%s and %s)"
                     % (code, row.class_in[code], current))
            row.class_in[code] = current


def parse_kind(text, row, origin):
    text = text.strip()
    m = re.search(r",?\s*options\s*\[([^\]]*)\]\s*$", text)
    if m:
        row.options = [o.strip() for o in m.group(1).split(",") if o.strip()]
        for o in row.options:
            if o not in SERIALIZATION_OPTIONS:
                fail(origin, "unknown serialization option %r" % o)
        text = text[:m.start()].strip()
    m = re.match(r"^(complex|header)(?:,\s*extends\s+(.+))?$", text)
    if m:
        row.kind = m.group(1)
        if m.group(2):
            base = m.group(2).strip()
            d = re.match(r"^the \S+ type declared as (\S+)$", base)
            row.base_ref = d.group(1) if d else base
        return
    if text == "enumeration":
        row.kind = "enum"
        return
    m = re.match(r"^array of (\S+)$", text)
    if m:
        row.kind = "array"
        row.item_ref = m.group(1)
        return
    m = re.match(r"^simple \((\w+)\)$", text)
    if m:
        if m.group(1) not in BUILTINS:
            fail(origin, "unknown XSD base %r" % m.group(1))
        row.kind = "simple"
        row.xsd = m.group(1)
        return
    fail(origin, "unknown kind %r" % text)


def parse_member(text, origin):
    if ":" not in text:
        fail(origin, "a member is 'name: type flags', found %r" % text.strip())
    name, rest = text.split(":", 1)
    name = name.strip()
    words = tokens(rest, origin)
    if not words:
        fail(origin, "member %s has no type" % name)
    type_ref = words[0]  # a type of another namespace is written prefix:name
    pos = 1
    flags, item, ns, xml_name, redeclared = 0, "", "", "", False
    words = [w for w in words[pos:] if w != ","]
    i = 0
    while i < len(words):
        w = words[i]
        if w in FLAGS:
            flags |= FLAGS[w]
            i += 1
        elif w == "redeclared":
            redeclared = True
            i += 1
        elif w == "items" and i + 1 < len(words):
            item = unquote(words[i + 1], origin)
            i += 2
        elif w == "ns" and i + 1 < len(words):
            ns = unquote(words[i + 1], origin)
            i += 2
        elif w == "XML" and i + 2 < len(words) and words[i + 1] == "name":
            xml_name = unquote(words[i + 2], origin)
            i += 3
        else:
            fail(origin, "unknown flag or note %r of member %s" % (w, name))
    if not IDENT.match(name):
        fail(origin, "bad member name %r" % name)
    return Member(name, type_ref, flags, item, ns, xml_name, origin, redeclared)


def parse_types_file(path, rel):
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
    except OSError as e:
        raise DescriptionError("%s: cannot read (%s)" % (rel, e.strerror))
    prefix = uri = None
    rows = []
    for number, raw in enumerate(lines, 1):
        origin = "%s:%d" % (rel, number)
        line = raw.replace("`", "").strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("namespace "):
            parts = line.split()
            if len(parts) != 3 or prefix is not None:
                fail(origin, "one 'namespace PREFIX URI' line per type file")
            prefix, uri = parts[1], parts[2]
            continue
        if prefix is None:
            fail(origin, "the type file must begin with its 'namespace PREFIX URI' line")
        cells = split_outside_quotes(line, "|")
        if len(cells) != 4:
            fail(origin, "a row has four cells: type | kind | content | services")
        head, kind, content, services = (c.strip() for c in cells)
        m = re.match(r"^(\w+)\s*(?:\((.*)\))?$", head)
        if not m:
            fail(origin, "bad type cell %r" % head)
        row = Row(prefix, uri, m.group(1), origin)
        for note in split_outside_quotes(m.group(2) or "", ";"):
            e = re.match(r"^\s*element class (\w+)\s*$", note)
            if e:
                row.element_cls = e.group(1)
            elif note.strip():
                parse_declared(note, row, origin)
        parse_kind(kind, row, origin)
        content = content.strip()
        copied = re.match(r"^members as (\w+):(\w+)$", content)
        if row.kind in ("complex", "header") and copied:
            row.members_as = copied.groups()
        elif row.kind in ("complex", "header"):
            if content and content not in ("(no elements)", "(none of its own)"):
                row.members = [parse_member(p, origin) for p in split_outside_quotes(content, ";")]
        elif row.kind == "enum":
            for part in split_outside_quotes(content, ","):
                lm = re.match(r'^\s*(\w+)\s*(?:=\s*("[^"]*"))?\s*$', part)
                if not lm:
                    fail(origin, "bad literal %r" % part.strip())
                row.literals.append((lm.group(1), lm.group(2)[1:-1] if lm.group(2) else None))
        elif content:
            fail(origin, "a %s row has no content" % row.kind)
        row.services = [s for s in re.split(r"[,\s]+", services) if s]
        if not row.services:
            fail(origin, "a row names the services that carry it")
        for code in row.class_in:
            if code not in row.services:
                fail(origin, "a declared name for %s, which the row does not name" % code)
        rows.append(row)
    if prefix is None:
        raise DescriptionError("%s: no 'namespace' line" % rel)
    return prefix, uri, rows


def parse_bases_file(path, rel, bases):
    """'base NAME URI' lines: a namespace base that type files name as {NAME}."""
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f.read().splitlines(), 1):
            origin = "%s:%d" % (rel, number)
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            parts = line.split()
            if len(parts) != 3 or parts[0] != "base" or not IDENT.match(parts[1]):
                fail(origin, "a base file holds 'base NAME URI' lines")
            if parts[1] in bases:
                fail(origin, "base %s is already given at %s" % (parts[1], bases[parts[1]][1]))
            if parts[2].endswith("/"):
                fail(origin, "a base ends without '/': the namespaces add their paths to it")
            bases[parts[1]] = (parts[2], origin)


def expand_base(uri, bases, origin):
    m = re.match(r"^\{(\w+)\}(.*)$", uri)
    if not m:
        return uri
    if m.group(1) not in bases:
        fail(origin, "unknown namespace base {%s}" % m.group(1))
    return bases[m.group(1)][0] + m.group(2)


def load_types(source_root, dirs, used_files):
    namespaces = {}  # prefix -> (uri, rows)
    found, bases = [], {}
    for d in dirs:
        top = os.path.join(source_root, d)
        if not os.path.isdir(top):
            raise DescriptionError("%s: no such folder of type files" % d)
        for folder, subdirs, files in os.walk(top):
            subdirs.sort()
            for name in sorted(files):
                path = os.path.join(folder, name)
                rel = os.path.relpath(path, source_root)
                if name.endswith(".soapbase"):
                    used_files.append(path)
                    parse_bases_file(path, rel, bases)
                elif name.endswith(".soaptypes"):
                    found.append((path, rel))
    for path, rel in found:
        used_files.append(path)
        prefix, uri, rows = parse_types_file(path, rel)
        if prefix in namespaces:
            fail(rel + ":1", "namespace %s is already described in another type file" % prefix)
        uri = expand_base(uri, bases, rel)
        for row in rows:
            row.uri = uri
        namespaces[prefix] = (uri, rows)
    for prefix, (uri, rows) in namespaces.items():
        for row in rows:
            if row.members_as:
                copy_members(row, namespaces)
    return namespaces, bases


def copy_members(row, namespaces):
    """'members as P:Type': the row has the members of that row, with the same flags and notes;
    their types are named as there, so they resolve in this row's own namespace."""
    prefix, name = row.members_as
    sources = [r for r in namespaces.get(prefix, (None, []))[1]
               if r.xml_name == name and r.kind in ("complex", "header") and not r.members_as]
    if len(sources) != 1:
        fail(row.origin, "members as %s:%s: %s" % (prefix, name, "no such class row" if not sources
                                                    else "more than one row of that name"))
    row.members = list(sources[0].members)


# ---------------------------------------------------------------------------------------
# Unit files

class Decl:
    """One type of one unit: a class, enumeration, simple type or array."""

    def __init__(self, row, cls, unit):
        self.row = row
        self.cls = cls
        self.unit = unit
        self.prefix = row.prefix
        self.uri = row.uri
        self.xml_name = row.xml_name
        self.kind = row.kind
        self.registered = True
        self.members = []
        self.base = None   # Decl or builtin name
        self.item = None   # Decl or builtin name
        self.builtin = None  # AsVyp-style: the type is the built-in itself
        self.by_info = False  # a class registered by its type information
        self.exception = False  # a root class derived from the runtime's fault base
        self.restricts = False  # its members replace the base's, in the base's order
        self.element_of = None  # the type class whose global element this class stands for
        self.notes = []      # (member or literal, text): further external names
        self.literals = row.literals
        if row.kind == "enum" and [l[0] for l in row.literals] == ["False", "True"]:
            self.kind = "boolalias"  # a Boolean written "False"/"True"
        if row.kind == "complex" and row.base_ref in VALUE_CLASSES:
            self.kind = "valueclass"
        if row.kind == "simple" and row.xsd in VALUE_CLASSES and not unit.builtin_simple:
            self.kind = "valueclass"

    @property
    def is_class(self):
        return self.kind in ("complex", "header", "valueclass")


class Port:
    def __init__(self, name, guid, uri, origin):
        self.name, self.guid, self.uri, self.origin = name, guid, uri, origin
        self.encoding = "utf-8"
        self.action = None
        self.invoke = []
        self.operations = []  # (kind, name, [(param, type_ref)], result_ref, origin)
        # Method and parameter records in the order the unit file gives them:
        # ("MethodInfo", internal, external, return, options) and
        # ("ParamInfo", method, param, external, options, namespace prefix or None, origin)
        self.records = []


class Unit:
    def __init__(self, rel):
        self.rel = rel
        self.name = self.code = None
        self.type_dirs = []
        self.uses = None          # the shared Unit
        self.uses_rel = None
        self.namespaces = []
        self.builtin_simple = False
        self.port = None
        self.shared = []          # (ref, origin)
        self.member_types = []    # (prefix, cls, member, type_ref, origin)
        self.repeats = []
        self.unregistered = []
        self.order = []           # (ref, origin): the registration order, where the unit fixes it
        self.by_info = []         # (ref, origin): classes registered by their type information
        self.late_notes = set()   # (class, member): notes registered where the order puts them
        self.late = []            # (ref, origin): types registered last, after the repeats
        self.procedures = None    # (base name, count, origin): the type registration split in procedures
        self.shares = []          # (procedure, again, ref, origin): registrations made by a later procedure
        self.share_of = []        # the procedure of each registration, 0 for the port's calls
        self.exceptions = []      # (ref, origin): root classes that are SOAP faults
        self.plain_xml_names = False  # member XML names registered as plain texts
        self.notes = []           # (prefix, type, member or literal, text, origin)
        self.decls = []           # in registration order
        self.by_cls = {}
        self.registrations = []   # (op, subject, a, b, c, d, options)


def strip_comment(raw):
    """The line without its '#' comment; a '#' inside quoted text is part of the text."""
    quoted = False
    for i, ch in enumerate(raw):
        if ch == '"':
            quoted = not quoted
        elif ch == "#" and not quoted:
            return raw[:i].strip()
    return raw.strip()


def parse_params(text, origin):
    """An operation's parameters, 'NAME: TYPE' separated by commas; none is an empty text."""
    params = []
    for part in [p.strip() for p in text.split(",")] if text.strip() else []:
        m = re.match(r"^(\w+):\s*(\S+)$", part)
        if not m:
            return None
        if any(name == m.group(1) for name, _ in params):
            fail(origin, "parameter %s is given twice" % m.group(1))
        params.append(m.groups())
    return params


def read_unit_file(source_root, rel):
    try:
        with open(os.path.join(source_root, rel), encoding="utf-8") as f:
            lines = f.read().splitlines()
    except OSError as e:
        raise DescriptionError("%s: cannot read (%s)" % (rel, e.strerror))
    unit = Unit(rel)
    for number, raw in enumerate(lines, 1):
        origin = "%s:%d" % (rel, number)
        line = strip_comment(raw)
        if not line:
            continue
        words = tokens(line, origin)
        key, args = words[0], [w for w in words[1:] if w != ","]
        if key == "unit":
            if len(args) != 2:
                fail(origin, "unit NAME CODE")
            unit.name, unit.code = args
            expected = os.path.splitext(os.path.basename(rel))[0]
            if unit.name != expected:
                fail(origin, "unit %s must be described in %s.soapunit" % (unit.name, unit.name))
        elif key == "types":
            unit.type_dirs.extend(args)
        elif key == "uses":
            unit.uses_rel = args[0]
        elif key == "namespaces":
            unit.namespaces.extend(args)
        elif key == "simple-types":
            if args != ["builtin"]:
                fail(origin, "simple-types builtin")
            unit.builtin_simple = True
        elif key == "port":
            if len(args) != 3:
                fail(origin, "port NAME GUID NAMESPACE")
            unit.port = Port(args[0], args[1], args[2], origin)
        elif key in ("encoding", "action", "invoke", "function", "procedure", "method", "param"):
            if unit.port is None:
                fail(origin, "'%s' before the 'port' line" % key)
            port = unit.port
            if key == "encoding":
                # "" registers none (an RPC port with SOAP encoding)
                port.encoding = unquote(args[0], origin) if args[0].startswith('"') else args[0]
            elif key == "action":
                port.action = unquote(args[0], origin)
            elif key == "invoke":
                for o in args:
                    if o not in INVOKE_OPTIONS:
                        fail(origin, "unknown invoke option %r" % o)
                port.invoke.extend(args)
            elif key == "function":
                m = re.match(r"^function\s+(\w+)\s*(.*?)\s*->\s*(\S+)$", line)
                params = parse_params(m.group(2), origin) if m else None
                if params is None:
                    fail(origin, "function NAME PARAM: TYPE, ... -> RESULT")
                port.operations.append(("function", m.group(1), params, m.group(3), origin))
            elif key == "procedure":
                m = re.match(r"^procedure\s+(\w+)\s*(.*)$", line)
                params = parse_params(m.group(2), origin) if m else None
                if params is None:
                    fail(origin, "procedure NAME PARAM: TYPE, ...")
                port.operations.append(("procedure", m.group(1), params, None, origin))
            elif key == "method":
                if len(args) < 4:
                    fail(origin, 'method NAME "EXTERNAL" "RETURN" XMLOPTIONS')
                port.records.append(("MethodInfo", args[0], unquote(args[1], origin), unquote(args[2], origin),
                                     int(args[3])))
            elif key == "param":
                if len(args) not in (4, 5):
                    fail(origin, 'param METHOD PARAM "EXTERNAL" XMLOPTIONS [NAMESPACE-PREFIX]')
                port.records.append(("ParamInfo", args[0], args[1], unquote(args[2], origin), int(args[3]),
                                     args[4] if len(args) == 5 else None, origin))
        elif key == "shared":
            unit.shared.extend((a, origin) for a in args)
        elif key == "member":
            m = re.match(r"^(\w+):(\w+)\.(\w+)$", args[0]) if len(args) == 2 else None
            if not m:
                fail(origin, "member PREFIX:CLASS.MEMBER TYPE|shared")
            unit.member_types.append(m.groups() + (args[1], origin))
        elif key == "note":
            m = re.match(r"^(\w+):(\w+)\.(\w+)$", args[0]) if len(args) == 2 else None
            if not m:
                fail(origin, 'note PREFIX:TYPE.NAME "TEXT"')
            unit.notes.append(m.groups() + (unquote(args[1], origin), origin))
        elif key == "repeat":
            unit.repeats.extend((a, origin) for a in args)
        elif key == "unregistered":
            unit.unregistered.extend((a, origin) for a in args)
        elif key == "late":
            unit.late.extend((a, origin) for a in args)
        elif key == "procedures":
            if len(args) != 2 or not args[1].isdigit() or int(args[1]) < 2 or unit.procedures is not None:
                fail(origin, "procedures BASENAME COUNT (once, COUNT of 2 or more)")
            unit.procedures = (args[0], int(args[1]), origin)
        elif key == "share":
            again = len(args) > 1 and args[1] == "again"
            refs = args[2:] if again else args[1:]
            if not args or not args[0].isdigit() or not refs:
                fail(origin, "share PROCEDURE [again] PREFIX:TYPE ...")
            unit.shares.extend((int(args[0]), again, a, origin) for a in refs)
        elif key == "order":
            unit.order.extend((a, origin) for a in args)
        elif key == "by-info":
            unit.by_info.extend((a, origin) for a in args)
        elif key == "exception":
            unit.exceptions.extend((a, origin) for a in args)
        elif key == "xml-names":
            if args != ["plain"]:
                fail(origin, "xml-names plain")
            unit.plain_xml_names = True
        else:
            fail(origin, "unknown directive %r" % key)
    if unit.name is None:
        raise DescriptionError("%s:1: the unit file needs its 'unit NAME CODE' line" % rel)
    return unit


def split_ref(ref, prefix):
    if ":" in ref:
        p, n = ref.split(":", 1)
        return p, n
    return prefix, ref


def build_unit(source_root, rel, used_files, cache):
    if rel in cache:
        return cache[rel]
    unit = read_unit_file(source_root, rel)
    used_files.append(os.path.join(source_root, rel))
    if unit.uses_rel:
        unit.uses = build_unit(source_root, unit.uses_rel, used_files, cache)
    namespaces, bases = load_types(source_root, unit.type_dirs, used_files)
    if unit.port:
        unit.port.uri = expand_base(unit.port.uri, bases, unit.port.origin)
        if unit.port.action:
            unit.port.action = expand_base(unit.port.action, bases, unit.port.origin)
    origin0 = rel + ":1"
    for p in unit.namespaces:
        if p not in namespaces:
            fail(origin0, "no type file describes namespace %s" % p)
    if unit.port:
        # A parameter's namespace is named by the prefix of a namespace the unit carries.
        records = []
        for record in unit.port.records:
            if record[0] == "ParamInfo":
                op, method, param, external, opts, prefix, origin = record
                if prefix is not None and prefix not in unit.namespaces:
                    fail(origin, "parameter %s.%s names namespace %s, which the unit does not carry"
                         % (method, param, prefix))
                record = (op, method, param, external, namespaces[prefix][0] if prefix else "", opts)
            else:
                op, internal, external, ret, opts = record
                record = (op, internal, external, ret, "", opts)
            records.append(record)
        unit.port.records = records
    # Rows that name this unit.
    for prefix, (uri, rows) in namespaces.items():
        for row in rows:
            if unit.code in row.services and prefix not in unit.namespaces:
                fail(row.origin, "row for %s, which does not carry namespace %s" % (unit.code, prefix))
    shared_refs = {}
    for ref, origin in unit.shared:
        p, n = split_ref(ref, None)
        if unit.uses is None:
            fail(origin, "'shared' needs a 'uses' line naming the shared unit")
        target = find_decl(unit.uses, p, n, origin)
        shared_refs[(p, n)] = target
    for prefix in unit.namespaces:
        uri, rows = namespaces[prefix]
        for row in rows:
            if unit.code not in row.services:
                continue
            names = [row.class_in[unit.code]] if unit.code in row.class_in else row.classes
            for cls in names:
                if (prefix, row.xml_name) in shared_refs:
                    d = shared_refs[(prefix, row.xml_name)]
                    unit.decls.append(("shared", d, row))
                    continue
                d = Decl(row, cls, unit)
                declared = [d]
                if row.element_cls:
                    if row.kind not in ("complex", "header") or len(names) != 1:
                        fail(row.origin, "only a class of one name has an element class")
                    element = Decl(row, row.element_cls, unit)
                    element.element_of = d
                    declared.append(element)
                for x in declared:
                    if x.cls in unit.by_cls:
                        fail(row.origin, "two classes named %s in unit %s (the other at %s)"
                             % (x.cls, unit.name, unit.by_cls[x.cls].row.origin))
                    unit.by_cls[x.cls] = x
                    unit.decls.append(("own", x, row))
    check_numbered(unit)
    resolve_unit(unit)
    emit_registrations(unit)
    cache[rel] = unit
    return unit


def check_numbered(unit):
    """A class whose name is another class's XML name and a number is a numbered
    declaration: it must say so ('declared as'), so that it is registered under that name."""
    own = [d for kind, d, _ in unit.decls if kind == "own"]
    names = {(d.prefix, d.xml_name) for d in own}
    for d in own:
        m = re.match(r"^(\w*?[A-Za-z_])(\d+)$", d.cls)
        if m and d.cls == d.xml_name and (d.prefix, m.group(1)) in names:
            fail(d.row.origin, "numbered class %s needs its XML name: write '%s (declared as %s)'"
                 % (d.cls, m.group(1), d.cls))


def find_decl(unit, prefix, name, origin):
    """A type of the unit by class name, else by XML name, in a namespace. An element class
    is never meant: members, items and operations name the type class."""
    own = [d for kind, d, _ in unit.decls if kind == "own" and d.prefix == prefix and d.element_of is None]
    by_cls = [d for d in own if d.cls == name]
    if by_cls:
        return by_cls[0]
    by_xml = [d for d in own if d.xml_name == name]
    if len(by_xml) > 1:
        fail(origin, "type %s:%s is ambiguous in unit %s (%s)"
             % (prefix, name, unit.name, ", ".join(d.cls for d in by_xml)))
    if by_xml:
        return by_xml[0]
    for kind, d, row in unit.decls:
        if kind == "shared" and d.prefix == prefix and d.xml_name == name:
            return d
    fail(origin, "unknown type %s:%s in unit %s" % (prefix, name, unit.name))


def resolve_ref(unit, ref, prefix, origin):
    if ref in BUILTINS:
        return ref
    p, n = split_ref(ref, prefix)
    return find_decl(unit, p, n, origin)


def resolve_unit(unit):
    overrides = {}
    for prefix, cls, member, type_ref, origin in unit.member_types:
        owner = find_decl(unit, prefix, cls, origin)
        if not any(m.name == member for m in owner.row.members):
            fail(origin, "class %s has no member %s" % (owner.cls, member))
        overrides[(owner.cls, member)] = (type_ref, origin)
    for prefix, tname, name, text, origin in unit.notes:
        d = find_decl(unit, prefix, tname, origin)
        known = [m.name for m in d.row.members] + [i for i, _ in d.literals]
        if name not in known:
            fail(origin, "%s has no member or literal %s" % (d.cls, name))
        d.notes.append((name, text))
    for ref, origin in unit.unregistered:
        p, n = split_ref(ref, None)
        if p is None:
            fail(origin, "write unregistered types as PREFIX:NAME")
        find_decl(unit, p, n, origin).registered = False
    for ref, origin in unit.by_info:
        p, n = split_ref(ref, None)
        if p is None:
            fail(origin, "write types registered by their information as PREFIX:NAME")
        d = find_decl(unit, p, n, origin)
        if d.kind not in ("complex", "header"):
            fail(origin, "%s is not a class; every other type is registered by its information" % ref)
        d.by_info = True
    for ref, origin in unit.exceptions:
        p, n = split_ref(ref, None)
        if p is None:
            fail(origin, "write fault types as PREFIX:NAME")
        d = find_decl(unit, p, n, origin)
        if d.kind != "complex" or d.row.base_ref:
            fail(origin, "%s is not a root class, so it cannot be the fault base" % ref)
        d.exception = True
    for kind, d, row in unit.decls:
        if kind != "own":
            continue
        if d.element_of is not None:
            d.base = d.element_of  # no members of its own
            continue
        if d.kind in ("complex", "header") and row.base_ref:
            d.base = resolve_ref(unit, row.base_ref, d.prefix, row.origin)
            if isinstance(d.base, str) or not d.base.is_class:
                fail(row.origin, "base %s of %s is not a class" % (row.base_ref, d.cls))
            if d.base.kind == "valueclass" and not row.members:
                # Derived from a value class without elements: still one value as the text.
                d.kind = "valueclass"
        elif d.kind == "valueclass":
            d.base = row.base_ref or row.xsd
        if d.kind == "array":
            d.item = resolve_ref(unit, row.item_ref, d.prefix, row.origin)
            if unit.builtin_simple and d.item == "unsignedByte":
                d.builtin = "base64Binary"
        if d.kind == "simple" and unit.builtin_simple:
            d.builtin = row.xsd
        for m in row.members:
            nm = Member(m.name, m.type_ref, m.flags, m.item, m.ns, m.xml_name, m.origin, m.redeclared)
            if (d.cls, m.name) in overrides:
                ref, origin = overrides.pop((d.cls, m.name))
                if ref == "shared":
                    if unit.uses is None:
                        fail(origin, "a shared member needs a 'uses' line naming the shared unit")
                    p, n = split_ref(m.type_ref, d.prefix)
                    nm.type = find_decl(unit.uses, p, n, origin)
                else:
                    nm.type = resolve_ref(unit, ref, d.prefix, origin)
            else:
                nm.type = resolve_ref(unit, m.type_ref, d.prefix, m.origin)
            d.members.append(nm)
        names = [m.name for m in d.members]
        if len(set(names)) != len(names):
            fail(row.origin, "class %s repeats a member name" % d.cls)
    for kind, d, row in unit.decls:
        if kind == "own" and any(m.redeclared for m in d.members):
            restrict(d)


def content_of(d):
    """A class's members in the order they are written, its bases' first."""
    if d.restricts:
        return d.table
    return (content_of(d.base) if d.base is not None else []) + d.members


def restrict(d):
    """A class that declares some of its base's members again: its member table is the base's
    content in the base's order, with its own members in place of those it redeclares."""
    if d.base is None:
        fail(d.row.origin, "%s redeclares members but has no base" % d.cls)
    own = {m.name: m for m in d.members}
    for m in d.members:
        if not m.redeclared:
            fail(m.origin, "%s adds %s to a base whose members it redeclares" % (d.cls, m.name))
    base = content_of(d.base)
    missing = set(own) - {m.name for m in base}
    if missing:
        fail(d.row.origin, "%s redeclares %s, which its base does not have" % (d.cls, ", ".join(sorted(missing))))
    d.restricts = True
    d.table = [own.get(m.name, m) for m in base]


# ---------------------------------------------------------------------------------------
# Registrations

def note_text(m, unit=None):
    if unit is not None and unit.plain_xml_names and m.xml_name and not (m.item or m.ns):
        return m.xml_name  # the plain external name of the member
    parts = []
    if m.item:
        parts.append('ArrayItemName="%s"' % m.item)
    if m.ns:
        parts.append('Namespace="%s"' % m.ns)
    if m.xml_name:
        parts.append('ExtName="%s"' % m.xml_name)
    return "[%s]" % ", ".join(parts) if parts else None


def registered_name(d):
    """The name a type is registered under and its external name: a numbered class keeps its
    class name and gives its XML name as the external name; a class renamed otherwise (one of
    two shapes of an element on the request and answer sides) is registered under the XML
    name itself."""
    if d.builtin or d.cls == d.xml_name:
        return d.xml_name if d.builtin else d.cls, ""
    if re.match(r"^%s\d+$" % re.escape(d.xml_name), d.cls):
        return d.cls, d.xml_name
    return d.xml_name, ""


def register_decl(unit, d, row, with_extras):
    regs = unit.registrations
    name, ext = registered_name(d)
    op = "XSClass" if d.kind in ("complex", "header") and not d.by_info else "XSInfo"
    regs.append((op, d, row.uri, name, ext, "", 0))
    if not with_extras:
        return
    for ident, text in d.literals if d.kind == "enum" else []:
        if text is not None:
            regs.append(("ExternalPropName", d, ident, text, "", "", 0))
    for m in d.members:
        text = note_text(m, unit)
        if text and (d.cls, m.name) not in unit.late_notes:
            regs.append(("ExternalPropName", d, m.name, text, "", "", 0))
    for name, text in d.notes:
        regs.append(("ExternalPropName", d, name, text, "", "", 0))
    if row.options:
        regs.append(("SerializeOptions", d, "", "", "", "", row.options))


def emit_ordered(unit):
    """The unit's own order: each entry a type (with its texts and notes after it) or a
    member's note (PREFIX:TYPE.MEMBER), which then comes there and not after its type. Every
    registered type is named once, and nothing else."""
    entries = []
    for ref, origin in unit.order:
        m = re.match(r"^(\w+):(\w+)(?:\.(\w+))?$", ref)
        if not m:
            fail(origin, "write the order as PREFIX:TYPE or PREFIX:TYPE.MEMBER, found %r" % ref)
        d = find_decl(unit, m.group(1), m.group(2), origin)
        if not any(d is own for kind, own, _ in unit.decls if kind == "own"):
            fail(origin, "%s is the shared unit's type, which the order cannot place" % ref)
        if m.group(3):
            member = next((x for x in d.members if x.name == m.group(3)), None)
            if member is None or not note_text(member, unit):
                fail(origin, "%s has no member %s with a note" % (d.cls, m.group(3)))
            unit.late_notes.add((d.cls, member.name))
            entries.append((d, member, origin))
        else:
            entries.append((d, None, origin))
    placed = {}
    for d, member, origin in entries:
        if member is None:
            if not d.registered:
                fail(origin, "%s is not registered, so the order cannot place it" % d.cls)
            if d.cls in placed:
                fail(origin, "%s is placed twice in the order (also at %s)" % (d.cls, placed[d.cls]))
            placed[d.cls] = origin
    for kind, d, row in unit.decls:
        if kind == "shared" or (d.registered and d.element_of is None and d.cls not in placed):
            fail(unit.order[0][1], "the order leaves out %s" % d.cls)
    elements = {d.element_of.cls: d for kind, d, _ in unit.decls if kind == "own" and d.element_of}
    for d, member, origin in entries:
        if member is None:
            register_decl(unit, d, d.row, True)
            if d.cls in elements and elements[d.cls].registered:
                register_decl(unit, elements[d.cls], d.row, False)
        else:
            unit.registrations.append(("ExternalPropName", d, member.name, note_text(member, unit), "", "", 0))


def emit_registrations(unit):
    port = unit.port
    if port:
        regs = unit.registrations
        regs.append(("Interface", port, port.uri, port.encoding, "", "", 0))
        if port.action is not None:
            regs.append(("DefaultSOAPAction", port, port.action, "", "", "", 0))
        for o in port.invoke:
            regs.append(("InvokeOption", port, "", "", "", "", o))
        for op, a, b, c, d, opts in port.records:
            regs.append((op, port, a, b, c, d, opts))
    if unit.order:
        emit_ordered(unit)
    late = []
    for ref, origin in unit.late:
        p, n = split_ref(ref, None)
        if p is None:
            fail(origin, "write late types as PREFIX:NAME")
        late.append(find_decl(unit, p, n, origin))
    for kind, d, row in [] if unit.order else unit.decls:
        if kind == "own" and d in late:
            continue
        if kind == "shared":
            # The shared class, registered under this row's namespace and name.
            name, ext = registered_name(d)
            op = "XSClass" if d.kind in ("complex", "header") else "XSInfo"
            unit.registrations.append((op, d, row.uri, name, ext, "", 0))
        elif d.registered:
            # An element class follows its type class and that class's notes.
            register_decl(unit, d, row, d.element_of is None)
    for ref, origin in unit.repeats:
        p, n = split_ref(ref, None)
        if p is None:
            fail(origin, "write repeated types as PREFIX:NAME")
        d = find_decl(unit, p, n, origin)
        if not d.registered:
            fail(origin, "%s is not registered, so it cannot be registered again" % ref)
        register_decl(unit, d, d.row, False)
    for d in late:
        register_decl(unit, d, d.row, True)
    if unit.procedures:
        arrange_shares(unit)
    elif unit.shares:
        fail(unit.shares[0][3], "share without a procedures line")


def arrange_shares(unit):
    """Puts each type registration, with the texts, notes and options that follow it, into
    the procedure its share line names (the first procedure when none does), keeping the
    order within each procedure; the port calls stay in front. An element class goes with
    its type class, a repeated registration where its `again` share puts it."""
    base, count, origin = unit.procedures
    wanted = {}
    for proc, again, ref, where in unit.shares:
        if not 2 <= proc <= count:
            fail(where, "share %d: the procedures are 1 to %d" % (proc, count))
        p, n = split_ref(ref, None)
        if p is None:
            fail(where, "write shared-out types as PREFIX:NAME")
        key = (find_decl(unit, p, n, where), again)
        if key in wanted:
            fail(where, "%s%s is given a share twice" % ("again " if again else "", ref))
        wanted[key] = (proc, ref, where)
    regs = unit.registrations
    seen, used, shares = set(), set(), []

    def share(d, again):
        used.add((d, again))
        return wanted[(d, again)][0] if (d, again) in wanted else 1

    current = 1
    for op, subject, *rest in regs:
        if isinstance(subject, Port):
            shares.append(0)
            continue
        if op in ("XSClass", "XSInfo"):
            again = subject in seen
            seen.add(subject)
            owner = getattr(subject, "element_of", None)
            current = share(owner, False) if owner is not None and not again else share(subject, again)
        shares.append(current)
    for key, (proc, ref, where) in wanted.items():
        if key not in used:
            fail(where, "%s%s is not registered%s" % ("again " if key[1] else "", ref,
                                                   " a second time" if key[1] else ""))
    order = sorted(range(len(regs)), key=lambda i: shares[i])
    unit.registrations = [regs[i] for i in order]
    unit.share_of = [shares[i] for i in order]
    for proc in range(1, count + 1):
        if proc not in shares:
            fail(origin, "procedure %s%d registers nothing" % (base, proc))


def procedure_slices(unit):
    """The unit's port calls and the slices of its registration table that its type
    registration procedures make: (port count, [(name, first, count)])."""
    base, count, _ = unit.procedures
    port_calls = unit.share_of.count(0)
    slices = []
    for proc in range(1, count + 1):
        first = unit.share_of.index(proc)
        slices.append(("%s%d" % (base, proc), first, unit.share_of.count(proc)))
    return port_calls, slices


# ---------------------------------------------------------------------------------------
# C++

def ns_of(unit):
    return "::" + unit.name


def descriptor(t):
    if isinstance(t, str):
        return "&::Soap::Xs::" + BUILTINS[t][0]
    if t.builtin:
        return "&::Soap::Xs::" + BUILTINS[t.builtin][0]
    return "&%s::info::%s" % (ns_of(t.unit), t.cls)


def cpp_type(t):
    """(C++ type of a member of this type, category: value | object | objects)."""
    if isinstance(t, str):
        cpp, cat = BUILTINS[t][1], BUILTINS[t][2]
        return ("std::unique_ptr<%s>" % cpp, "object") if cat == "object" else (cpp, "value")
    if t.builtin:
        return cpp_type(t.builtin)
    q = "%s::%s" % (ns_of(t.unit), t.cls)
    if t.is_class:
        return "std::unique_ptr<%s>" % q, "object"
    if t.kind == "array":
        item = t.item
        if item == "unsignedByte":
            return "QByteArray", "value"
        inner, cat = cpp_type(item)
        return "std::vector<%s>" % inner, ("objects" if cat == "object" else "value")
    return q, "value"


def scalar_of(t):
    if isinstance(t, str):
        return SCALAR_KIND[t]
    if t.builtin:
        return SCALAR_KIND[t.builtin]
    if t.kind == "simple":
        return SCALAR_KIND[t.row.xsd]
    if t.kind == "boolalias":
        return "Boolean"
    if t.kind == "valueclass":
        return scalar_of(t.base)
    if t.kind == "array" and t.item == "unsignedByte":
        return "Bytes"
    return "None"


def plain_cpp(t):
    """The C++ spelling of a simple type's or array's own value."""
    if isinstance(t, str):
        return BUILTINS[t][1]
    if t.kind == "simple":
        return BUILTINS[t.row.xsd][1]
    if t.kind == "boolalias":
        return "bool"
    return cpp_type(t)[0]


def cpp_ident(name):
    return name + "_" if name in CPP_KEYWORDS else name


def class_order(unit):
    own = [d for kind, d, _ in unit.decls if kind == "own" and d.is_class]
    done, order = set(), []

    def visit(d, path):
        if d.cls in done or d.cls in path:
            return
        path.add(d.cls)
        deps = [d.base] + [m.type for m in d.members]
        deps += [m.type.item for m in d.members if not isinstance(m.type, str) and m.type.kind == "array"]
        for dep in deps:
            if not isinstance(dep, str) and dep is not None and dep.unit is unit and dep.is_class:
                visit(dep, path)
        path.discard(d.cls)
        done.add(d.cls)
        order.append(d)

    for d in own:
        visit(d, set())
    return order


def emit_class(d, out):
    unit = d.unit
    if d.kind == "valueclass":
        base = BUILTINS[d.base][1] if isinstance(d.base, str) else "%s::%s" % (ns_of(d.base.unit), d.base.cls)
        out.append("class %s : public %s\n{\n};\n" % (d.cls, base))
        return
    if d.base is not None:
        base = "%s::%s" % (ns_of(d.base.unit), d.base.cls)
    elif d.exception:
        base = "::Soap::ERemotableException"
    else:
        base = "::Soap::TSOAPHeader" if d.kind == "header" else "::Soap::TRemotable"
    lines = ["class %s : public %s\n{\npublic:" % (d.cls, base)]
    if is_fault(d):
        # A fault is made with the message and fault code of the exception it is.
        lines.append("    using %s::%s;" % (base, base.rsplit("::", 1)[1]))
    if d.row.options:
        lines.append("    %s() { FSerializationOptions = %s; }" % (
            d.cls, " | ".join("::Soap::" + o for o in d.row.options)))
    owns = any(cpp_type(m.type)[1] != "value" for m in d.members)
    if owns:
        lines.append("    ~%s() override;" % d.cls)
    fields = []
    for m in d.members:
        cpp, cat = cpp_type(m.type)
        opt = m.flags & 1
        flag = "F%s_Specified = true; " % m.name if opt else ""
        if cat == "value":
            arg = cpp if scalar_value(m.type) else "const %s&" % cpp
            lines.append("    %s Get_%s() const { return F%s; }" % (arg, m.name, m.name))
            lines.append("    void Set_%s(%s v) { F%s = v; %s}" % (m.name, arg, m.name, flag))
            fields.append("    %s F%s{};" % (cpp, m.name))
        elif cat == "object":
            inner = cpp[len("std::unique_ptr<"):-1]
            lines.append("    %s* Get_%s() const { return F%s.get(); }" % (inner, m.name, m.name))
            lines.append("    %s Set_%s(%s v) { F%s.swap(v); %sreturn v; }" % (cpp, m.name, cpp, m.name, flag))
            fields.append("    %s F%s;" % (cpp, m.name))
        else:
            lines.append("    const %s& Get_%s() const { return F%s; }" % (cpp, m.name, m.name))
            lines.append("    %s Set_%s(%s v) { F%s.swap(v); %sreturn v; }" % (cpp, m.name, cpp, m.name, flag))
            fields.append("    %s F%s;" % (cpp, m.name))
        if opt:
            lines.append("    bool %s_Specified() const { return F%s_Specified; }" % (m.name, m.name))
            fields.append("    bool F%s_Specified = false;" % m.name)
    if fields:
        lines.append("\nprivate:")
        lines.extend(fields)
    lines.append("};\n")
    out.append("\n".join(lines))


def is_fault(d):
    while d is not None and not isinstance(d, str):
        if d.exception:
            return True
        d = d.base
    return False


def scalar_value(t):
    """True for members kept as plain numbers, Booleans and enumeration values."""
    if isinstance(t, str):
        return BUILTINS[t][1] in ("qint16", "qint32", "qint64", "double", "float", "bool", "quint8")
    if t.builtin:
        return scalar_value(t.builtin)
    if t.kind == "simple":
        return scalar_value(t.row.xsd)
    return t.kind in ("enum", "boolalias")


def emit_destructor(d, out):
    members = [m for m in d.members if cpp_type(m.type)[1] != "value"]
    if not members or d.kind == "valueclass":
        return
    body = ["%s::~%s()\n{" % (d.cls, d.cls)]
    for m in members:
        if cpp_type(m.type)[1] == "objects":
            body.append("    ::Soap::FreeItems(F%s);" % m.name)
    for m in members:
        if cpp_type(m.type)[1] == "object":
            body.append("    F%s.reset();" % m.name)
    body.append("}\n")
    out.append("\n".join(body))


def c_string(text):
    return '"%s"' % text.replace("\\", "\\\\").replace('"', '\\"')


def emit_port_class(unit, out):
    port = unit.port
    lines = ["class %s : public ::Soap::IInvokable\n{\npublic:" % port.name,
             '    static constexpr const char* Guid = "%s";' % port.guid]
    for kind, name, params, result_ref, origin in port.operations:
        args = []
        for param, type_ref in params:
            ptype = cpp_type(resolve_ref(unit, type_ref, None, origin))[0]
            ptype = ptype[len("std::unique_ptr<"):-1] if ptype.startswith("std::unique_ptr<") else ptype
            args.append("const %s& %s" % (ptype, param))
        result = "void"
        if result_ref:
            result = cpp_type(resolve_ref(unit, result_ref, None, origin))[0]
        lines.append("    virtual %s %s(%s) = 0;" % (result, name, ", ".join(args)))
    lines.append("};\n")
    out.append("\n".join(lines))


def generate(unit):
    name = unit.name
    guard_includes = ['#include "platform/soap/Unit.h"']
    if unit.uses:
        guard_includes.append('#include "%s.h"' % os.path.splitext(unit.uses.rel)[0])
    h = ["// Generated by tools/soapgen from %s. Do not edit." % unit.rel, "#pragma once", ""]
    h += guard_includes + ["", "#include <QByteArray>", "#include <QString>", "#include <memory>",
                           "#include <vector>", "", "namespace %s {" % name, ""]
    own = [d for kind, d, _ in unit.decls if kind == "own"]
    classes = class_order(unit)
    for d in own:
        if d.is_class:
            h.append("class %s;" % d.cls)
    h.append("")
    for d in own:
        if d.kind == "enum":
            h.append("enum class %s { %s };" % (d.cls, ", ".join(cpp_ident(i) for i, _ in d.literals)))
    for kinds in (("simple", "boolalias"), ("array",)):  # arrays name the simple types
        for d in own:
            if d.kind in kinds:
                h.append("using %s = %s;" % (d.cls, plain_cpp(d)))
    h.append("")
    body = []
    for d in classes:
        emit_class(d, body)
    h.extend(body)
    if unit.port:
        emit_port_class(unit, h)
    h.append("namespace info {")
    for d in own:
        if not d.builtin:
            h.append("extern const ::Soap::TTypeInfo %s;" % d.cls)
    if unit.port:
        h.append("extern const ::Soap::TInterfaceInfo %s;" % unit.port.name)
    h.append("} // namespace info\n")
    h.append("// The unit's types, port and registration calls.")
    h.append("extern const ::Soap::TSoapUnit Unit;")
    h.append("// Makes the unit's registration calls, once per registry.")
    h.append("void Register(::Soap::TRemotableTypeRegistry& types, ::Soap::TInvokableClassRegistry& ports);\n")
    slices = procedure_slices(unit)[1] if unit.procedures else []
    if slices:
        h.append("// The type registration in %d procedures, each making its share of the calls; Register"
                 % len(slices))
        h.append("// makes the port's calls and then calls them in order.")
        for proc, first, count in slices:
            h.append("void %s(::Soap::TRemotableTypeRegistry& types, ::Soap::TInvokableClassRegistry& ports);" % proc)
        h.append("")
    h.append("} // namespace %s" % name)

    c = ["// Generated by tools/soapgen from %s. Do not edit." % unit.rel,
         '#include "%s.h"' % os.path.splitext(unit.rel)[0]]
    if unit.procedures:
        c.append('#include "platform/soap/UnitCalls.h"')
    c += ["", "namespace %s {" % name, ""]
    for d in classes:
        emit_destructor(d, c)
    c.append("namespace info {\nnamespace {")
    for d in own:
        table = d.table if d.restricts else d.members
        if table:
            c.append("const ::Soap::TMemberInfo %s_members[] = {" % d.cls)
            for m in table:
                cpp = cpp_type(m.type)[0]
                c.append('    {"%s", %s, %d, %s, %s, %s, [](::Soap::TRemotable& o, ::Soap::TValue&& v) '
                         '{ (void)static_cast<%s&>(o).Set_%s(::Soap::Take<%s>(v)); }},'
                         % (m.name, descriptor(m.type), m.flags, c_string(m.item), c_string(m.ns),
                            c_string(m.xml_name), "::%s::%s" % (unit.name, d.cls), m.name, cpp))
            c.append("};")
        if d.kind in ("enum", "boolalias"):
            c.append("const char* const %s_literals[] = {%s};" % (
                d.cls, ", ".join(c_string(i) for i, _ in d.literals)))
    if unit.port:
        port = unit.port
        for i, (kind, opname, params, result_ref, origin) in enumerate(port.operations):
            if params:
                c.append('const ::Soap::TParamInfo %s_params%d[] = {%s};' % (opname, i, ", ".join(
                    '{"%s", %s}' % (param, descriptor(resolve_ref(unit, type_ref, None, origin)))
                    for param, type_ref in params)))
        c.append("const ::Soap::TMethodInfo %s_methods[] = {" % port.name)
        for i, (kind, opname, params, result_ref, origin) in enumerate(port.operations):
            result = descriptor(resolve_ref(unit, result_ref, None, origin)) if result_ref else "nullptr"
            table = "%s_params%d" % (opname, i) if params else "nullptr"
            c.append('    {"%s", %s, %d, %s},' % (opname, table, len(params), result))
        c.append("};")
    c.append("} // namespace\n")
    for d in own:
        if d.builtin:
            continue
        kind = {"complex": "Class", "header": "Class", "valueclass": "Simple", "enum": "Enumeration",
                "array": "Array", "simple": "Simple", "boolalias": "Simple"}[d.kind]
        base = "nullptr"
        if d.kind == "valueclass":
            base = descriptor(d.base)
        elif d.base is not None:
            base = descriptor(d.base)
        create = "&::Soap::Make<::%s::%s>" % (name, d.cls) if d.is_class else "nullptr"
        count = len(d.table) if d.restricts else len(d.members)
        members = ("%s_members, %d" % (d.cls, count)) if count else "nullptr, 0"
        literals = ("%s_literals, %d" % (d.cls, len(d.literals))) if d.kind in ("enum", "boolalias") else "nullptr, 0"
        item = descriptor(d.item) if d.kind == "array" else "nullptr"
        restricts = ", true" if d.restricts else ""
        c.append('const ::Soap::TTypeInfo %s = {::Soap::TTypeKind::%s, ::Soap::TScalarKind::%s, "%s", %s, %s, %s, %s, %s%s};'
                 % (d.cls, kind, scalar_of(d), d.cls, base, create, members, literals, item, restricts))
    if unit.port:
        port = unit.port
        c.append('const ::Soap::TInterfaceInfo %s = {"%s", "%s", %s_methods, %d};'
                 % (port.name, port.name, port.guid, port.name, len(port.operations)))
    c.append("} // namespace info\n")
    c.append("namespace {")
    c.append("const ::Soap::TRegistration Registrations[] = {")
    for op, subject, a, b, cc, dd, opts in unit.registrations:
        if isinstance(subject, Port):
            type_arg, port_arg = "nullptr", "&info::" + subject.name
        else:
            type_arg, port_arg = descriptor(subject), "nullptr"
        if isinstance(opts, list):
            opts = " | ".join("::Soap::" + o for o in opts)
        elif isinstance(opts, str):
            opts = "::Soap::" + opts
        c.append("    {::Soap::TRegistrationOp::%s, %s, %s, %s, %s, %s, %s, %s}," % (
            op, type_arg, port_arg, c_string(a), c_string(b), c_string(cc), c_string(dd), opts))
    c.append("};")
    declared = [descriptor(d) for d in own if not d.builtin]
    c.append("const ::Soap::TTypeInfo* const Types[] = {%s};" % (", ".join(declared) if declared else "nullptr"))
    c.append("} // namespace\n")
    c.append('const ::Soap::TSoapUnit Unit = {"%s", "%s", Registrations, %d, Types, %d, %s};' % (
        name, unit.code, len(unit.registrations), len(declared),
        ("&info::" + unit.port.name) if unit.port else "nullptr"))
    if not unit.procedures:
        c.append("\nvoid Register(::Soap::TRemotableTypeRegistry& types, ::Soap::TInvokableClassRegistry& ports)\n{")
        c.append("    ::Soap::RegisterUnit(Unit, types, ports);\n}\n")
    else:
        port_calls, slices = procedure_slices(unit)
        for proc, first, count in slices:
            c.append("\nvoid %s(::Soap::TRemotableTypeRegistry& types, ::Soap::TInvokableClassRegistry& ports)\n{" % proc)
            c.append("    ::Soap::RegisterCalls(Registrations + %d, %d, types, ports);\n}" % (first, count))
        c.append("\nvoid Register(::Soap::TRemotableTypeRegistry& types, ::Soap::TInvokableClassRegistry& ports)\n{")
        c.append("    if (!::Soap::BeginUnitRegistration(Unit, types, ports))\n        return;")
        if port_calls:
            c.append("    ::Soap::RegisterCalls(Registrations, %d, types, ports);" % port_calls)
        for proc, first, count in slices:
            c.append("    %s(types, ports);" % proc)
        c.append("}\n")
    c.append("} // namespace %s" % name)
    return "\n".join(h) + "\n", "\n".join(c) + "\n"


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("--source-root", required=True)
    parser.add_argument("--output-root", required=True)
    parser.add_argument("--depfile")
    parser.add_argument("unit")
    args = parser.parse_args(argv)
    used = []
    try:
        unit = build_unit(args.source_root, args.unit, used, {})
        header, source = generate(unit)
    except DescriptionError as e:
        print("soapgen: %s" % e, file=sys.stderr)
        return 1
    base = os.path.join(args.output_root, os.path.splitext(args.unit)[0])
    write_if_changed(base + ".h", header)
    write_if_changed(base + ".cpp", source)
    if args.depfile:
        deps = " ".join(sorted(set(p.replace(" ", "\\ ") for p in used)))
        write_if_changed(args.depfile, "%s.h %s.cpp: %s\n" % (base, base, deps))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
