#!/usr/bin/env python3
"""Generates the C++ of XML binding units from their description files.

A description (.xbind) lists the unit's binding classes as tables of members, close to how
the schema documentation gives them; shared sets of classes (.xbset: report metadata, XML
signature) are written once and included by every unit that carries a copy. The output is
one header and one source per unit, written below the build tree; the node runtime in
platform/xml does the work, so every generated accessor is a single call.

The format is documented in docs/bindings.md. Python 3 standard library only.

usage: xmlbind.py --source-root DIR --output-root DIR [--depfile FILE] DESCRIPTION...
"""

import argparse
import os
import re
import sys

SIMPLE_KINDS = {
    # kind: (C++ type, getter helper, setter argument type, setter helper)
    "text": ("QString", "ChildText", "const QString&", "SetChildText"),
    "int32": ("std::int32_t", "ChildInt32", "std::int32_t", "SetChildInt32"),
    "uint32": ("std::uint32_t", "ChildUInt32", "std::uint32_t", "SetChildUInt32"),
    "int16": ("std::int16_t", "ChildInt16", "std::int16_t", "SetChildInt16"),
    "bool": ("bool", "ChildBool", "bool", "SetChildBool"),
}
TEXT_LIST_READS = ("value", "text")
ITEM_GETTERS = ("tag", "item")
INSERT_POSITIONS = ("child", "item")
# How a signed 32-bit getter fails on a number outside its range: the getter helper of each.
INT32_RANGES = {"overflow": "ChildInt32", "cast-error": "ChildInt32CastError"}
IDENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
PARAM_REF = re.compile(r"\$\{([A-Za-z_][A-Za-z0-9_]*)\}")


class DescriptionError(Exception):
    pass


class Member:
    def __init__(self, xml_name, where, kind, occurrence, list_class, accessor, origin):
        self.xml_name = xml_name
        self.where = where            # "attribute" | "element"
        self.kind = kind              # simple kind or a class reference
        self.occurrence = occurrence  # "once" | "repeated" | "items"
        self.list_class = list_class  # repeated: list class reference
        self.accessor = accessor      # the part after Get_/Set_
        self.origin = origin          # "file:line" for messages

    @property
    def simple(self):
        return self.kind in SIMPLE_KINDS


class ClassDef:
    def __init__(self, name, collection, origin):
        self.name = name
        self.collection = collection
        self.members = []
        self.origin = origin

    @property
    def base(self):
        return self.name[len("TXML"):]

    @property
    def interface(self):
        return "IXML" + self.base


class ListDef:
    """A list class implied by a repeated member: complex items or text items."""

    def __init__(self, name, item_kind, origin):
        self.name = name
        self.item_kind = item_kind
        self.origin = origin

    @property
    def interface(self):
        return "IXML" + self.name[len("TXML"):]


class Unit:
    def __init__(self, path):
        self.path = path              # relative to the source root
        self.name = None
        self.uses = {}                # unit name -> Unit
        self.classes = {}             # name -> ClassDef (in order)
        self.lists = {}               # name -> ListDef (in order)
        self.roots = []               # (tag, class reference)
        self.text_list_read = "value"
        self.item_getter = "tag"      # collection types read items with Get_<ItemTag> or Get_Item
        self.insert_at = "child"      # Insert(i): at child position i, or as item i
        self.int32_range = "overflow"  # a signed 32-bit read out of range: overflow or conversion error
        self.files = []               # every file read, for the depfile


def accessor_name(xml_name):
    """The accessor suffix of an XML name: first letter upper case, every character that
    cannot stand in an identifier replaced by an underscore."""
    text = re.sub(r"[^0-9A-Za-z_]", "_", xml_name.split(":")[-1])
    return text[:1].upper() + text[1:]


def strip_comment(line):
    pos = line.find("#")
    return line if pos < 0 else line[:pos]


def read_lines(source_root, rel_path, params, unit, stack):
    """Yields (origin, indent, words) of a description or set file, parameters substituted
    and includes expanded."""
    abs_path = os.path.join(source_root, rel_path)
    if rel_path in stack:
        raise DescriptionError("%s: included recursively" % rel_path)
    try:
        with open(abs_path, encoding="utf-8") as f:
            text = f.read()
    except OSError as e:
        raise DescriptionError("%s: cannot read (%s)" % (rel_path, e.strerror))
    unit.files.append(os.path.abspath(abs_path))
    local = dict(params)
    lines = text.splitlines()
    # Set parameters and their defaults come first; the includer's values win.
    for number, raw in enumerate(lines, 1):
        words = strip_comment(raw).split()
        if words and words[0] == "param":
            if len(words) != 3 and len(words) != 2:
                raise DescriptionError("%s:%d: param NAME [DEFAULT]" % (rel_path, number))
            local.setdefault(words[1], words[2] if len(words) == 3 else "")
    for number, raw in enumerate(lines, 1):
        origin = "%s:%d" % (rel_path, number)

        def substitute(m):
            if m.group(1) not in local:
                raise DescriptionError("%s: unknown parameter ${%s}" % (origin, m.group(1)))
            return local[m.group(1)]

        line = PARAM_REF.sub(substitute, strip_comment(raw).rstrip())
        if not line.strip():
            continue
        words = line.split()
        if words[0] == "param":
            continue
        if words[0] == "include":
            if len(words) < 2:
                raise DescriptionError("%s: include PATH [NAME=VALUE...]" % origin)
            sub = {}
            for assignment in words[2:]:
                if "=" not in assignment:
                    raise DescriptionError("%s: expected NAME=VALUE, got '%s'" % (origin, assignment))
                key, value = assignment.split("=", 1)
                sub[key] = value
            yield from read_lines(source_root, words[1], sub, unit, stack + [rel_path])
            continue
        indent = len(line) - len(line.lstrip())
        yield origin, indent, words


def parse_member(words, origin):
    # NAME attribute|element KIND [once | repeated LISTCLASS | items] [as=ACCESSOR]
    if len(words) < 3:
        raise DescriptionError("%s: member needs NAME WHERE KIND" % origin)
    xml_name, where, kind = words[0], words[1], words[2]
    if where not in ("attribute", "element"):
        raise DescriptionError("%s: '%s' is neither attribute nor element" % (origin, where))
    rest = words[3:]
    accessor = accessor_name(xml_name)
    if rest and rest[-1].startswith("as="):
        accessor = rest.pop()[3:]
        if not IDENT.match(accessor):
            raise DescriptionError("%s: accessor name '%s' is not an identifier" % (origin, accessor))
    occurrence, list_class = "once", None
    if rest:
        if rest[0] == "once" and len(rest) == 1:
            pass
        elif rest[0] == "repeated" and len(rest) == 2:
            occurrence, list_class = "repeated", rest[1]
        elif rest[0] == "items" and len(rest) == 1:
            occurrence = "items"
        else:
            raise DescriptionError("%s: occurrence must be 'once', 'repeated LISTCLASS' or 'items'" % origin)
    if where == "attribute" and (kind != "text" or occurrence != "once"):
        raise DescriptionError("%s: attributes are single text values" % origin)
    return Member(xml_name, where, kind, occurrence, list_class, accessor, origin)


def parse_unit(source_root, rel_path, loaded):
    if rel_path in loaded:
        return loaded[rel_path]
    unit = Unit(rel_path)
    loaded[rel_path] = unit
    current = None
    for origin, indent, words in read_lines(source_root, rel_path, {}, unit, []):
        if indent > 0:
            if current is None:
                raise DescriptionError("%s: member outside a class" % origin)
            current.members.append(parse_member(words, origin))
            continue
        directive = words[0]
        if directive == "unit":
            if len(words) != 2 or not IDENT.match(words[1]):
                raise DescriptionError("%s: unit NAME" % origin)
            if unit.name is not None:
                raise DescriptionError("%s: a second unit directive" % origin)
            unit.name = words[1]
        elif directive == "uses":
            if len(words) != 2:
                raise DescriptionError("%s: uses PATH" % origin)
            used = parse_unit(source_root, words[1], loaded)
            unit.uses[used.name] = used
            unit.files.extend(used.files)
        elif directive == "textlist-read":
            if len(words) != 2 or words[1] not in TEXT_LIST_READS:
                raise DescriptionError("%s: textlist-read value|text" % origin)
            unit.text_list_read = words[1]
        elif directive == "item-getter":
            if len(words) != 2 or words[1] not in ITEM_GETTERS:
                raise DescriptionError("%s: item-getter tag|item" % origin)
            unit.item_getter = words[1]
        elif directive == "int32-range":
            if len(words) != 2 or words[1] not in INT32_RANGES:
                raise DescriptionError("%s: int32-range overflow|cast-error" % origin)
            unit.int32_range = words[1]
        elif directive == "insert-at":
            if len(words) != 2 or words[1] not in INSERT_POSITIONS:
                raise DescriptionError("%s: insert-at child|item" % origin)
            unit.insert_at = words[1]
        elif directive == "root":
            if len(words) != 3:
                raise DescriptionError("%s: root TAG CLASS" % origin)
            unit.roots.append((words[1], words[2], origin))
        elif directive == "class":
            if len(words) not in (2, 3) or (len(words) == 3 and words[2] != "collection"):
                raise DescriptionError("%s: class TXMLNAME [collection]" % origin)
            name = words[1]
            if not name.startswith("TXML") or not IDENT.match(name) or len(name) == 4:
                raise DescriptionError("%s: class names are TXML followed by the type name" % origin)
            if name in unit.classes:
                raise DescriptionError("%s: class %s is already defined at %s"
                                       % (origin, name, unit.classes[name].origin))
            current = ClassDef(name, len(words) == 3, origin)
            unit.classes[name] = current
        else:
            raise DescriptionError("%s: unknown directive '%s'" % (origin, directive))
    if unit.name is None:
        raise DescriptionError("%s: no unit directive" % rel_path)
    expected = os.path.splitext(os.path.basename(rel_path))[0]
    if unit.name != expected:
        raise DescriptionError("%s: unit %s must be described in %s.xbind" % (rel_path, unit.name, unit.name))
    check_unit(unit)
    return unit


def resolve(unit, reference, origin, table, what):
    """(unit name or None, definition) of a reference 'TXMLName' or 'unit::TXMLName' in the
    unit's table of classes or of list classes."""
    if "::" in reference:
        unit_name, name = reference.split("::", 1)
        used = unit.uses.get(unit_name)
        if used is None:
            raise DescriptionError("%s: unit %s is not in a 'uses' line" % (origin, unit_name))
        if name not in getattr(used, table):
            raise DescriptionError("%s: unit %s has no %s %s" % (origin, unit_name, what, name))
        return unit_name, getattr(used, table)[name]
    if reference not in getattr(unit, table):
        raise DescriptionError("%s: unknown %s %s" % (origin, what, reference))
    return None, getattr(unit, table)[reference]


def resolve_class(unit, reference, origin):
    return resolve(unit, reference, origin, "classes", "class")


def resolve_list(unit, reference, origin):
    return resolve(unit, reference, origin, "lists", "list class")


def check_unit(unit):
    if unit.item_getter == "item":
        for cls in unit.classes.values():
            for m in cls.members:
                if m.occurrence == "items":
                    m.accessor = "Item"
    for cls in unit.classes.values():
        accessors = {}
        items = [m for m in cls.members if m.occurrence == "items"]
        if cls.collection and len(items) != 1:
            raise DescriptionError("%s: a collection class has exactly one 'items' member" % cls.origin)
        if not cls.collection and items:
            raise DescriptionError("%s: 'items' only in a class marked collection" % items[0].origin)
        for m in cls.members:
            if m.accessor in accessors:
                raise DescriptionError("%s: accessor Get_%s repeats %s; give one of them as=NAME"
                                       % (m.origin, m.accessor, accessors[m.accessor]))
            accessors[m.accessor] = m.origin
            if cls.collection and m.occurrence == "repeated":
                raise DescriptionError("%s: a collection class has no other repeated member" % m.origin)
            if not m.simple:
                if not re.match(r"^([A-Za-z_][A-Za-z0-9_]*::)?TXML[A-Za-z0-9_]+$", m.kind):
                    raise DescriptionError("%s: unknown kind '%s'" % (m.origin, m.kind))
                resolve_class(unit, m.kind, m.origin)
            elif m.kind != "text" and m.occurrence != "once":
                raise DescriptionError("%s: repeated simple items are text" % m.origin)
            if m.occurrence == "repeated":
                check_list(unit, m)
    for tag, reference, origin in unit.roots:
        resolve_class(unit, reference, origin)


def check_list(unit, member):
    reference = member.list_class
    item = "text" if member.simple else member.kind
    if "::" in reference:
        _, lst = resolve_list(unit, reference, member.origin)
        if lst.item_kind != item and not (item != "text" and lst.item_kind.split("::")[-1] == item.split("::")[-1]):
            raise DescriptionError("%s: list %s holds %s, not %s" % (member.origin, reference, lst.item_kind, item))
        return
    if not reference.startswith("TXML") or not IDENT.match(reference):
        raise DescriptionError("%s: list class names are TXML followed by a name" % member.origin)
    if reference in unit.classes:
        raise DescriptionError("%s: %s is a class, not a list class" % (member.origin, reference))
    existing = unit.lists.get(reference)
    if existing is None:
        unit.lists[reference] = ListDef(reference, item, member.origin)
    elif existing.item_kind != item:
        raise DescriptionError("%s: list %s already holds %s (%s)"
                               % (member.origin, reference, existing.item_kind, existing.origin))


# ------------------------------------------------------------------------------------------
# C++ output


def cpp_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def qualified(unit_name, name):
    return name if unit_name is None else "%s::%s" % (unit_name, name)


class Writer:
    def __init__(self, unit):
        self.unit = unit
        by_item = unit.insert_at == "item"
        self.insert = "InsertItem" if by_item else "AddItem"
        self.insert_text = "InsertTextItem" if by_item else "AddTextItem"

    def interface_of(self, reference, origin):
        unit_name, cls = resolve_class(self.unit, reference, origin)
        return qualified(unit_name, cls.interface), qualified(unit_name, cls.name)

    def list_of(self, member):
        unit_name, lst = resolve_list(self.unit, member.list_class, member.origin)
        return qualified(unit_name, lst.interface), qualified(unit_name, lst.name)

    def ordered(self, cls):
        attrs = [m for m in cls.members if m.where == "attribute"]
        elems = [m for m in cls.members if m.where == "element"]
        return attrs + elems

    # Declarations: (interface method, class method) pairs in interface order.
    def methods(self, cls):
        getters, setters = [], []
        slot = 0
        for m in self.ordered(cls):
            if m.occurrence == "items":
                if m.simple:
                    getters.append(("QString Get_%s(int Index)" % m.accessor, "return ItemText(Index);"))
                else:
                    iface, _ = self.interface_of(m.kind, m.origin)
                    getters.append(("%s* Get_%s(int Index)" % (iface, m.accessor),
                                    "return XmlCast<%s>(Nodes(Index));" % iface))
                continue
            if m.where == "attribute":
                getters.append(("QString Get_%s()" % m.accessor, "return AttrText(%s);" % cpp_string(m.xml_name)))
                setters.append(("void Set_%s(const QString& Value)" % m.accessor,
                                "SetAttrText(%s, Value);" % cpp_string(m.xml_name)))
            elif m.occurrence == "repeated":
                iface, cls_name = self.list_of(m)
                if m.simple:
                    supports = "nullptr"
                else:
                    item_iface, _ = self.interface_of(m.kind, m.origin)
                    supports = "&XmlSupports<%s>" % item_iface
                getters.append(("%s* Get_%s()" % (iface, m.accessor),
                                "return ListFieldAs<%s>(%d, %s::Class, %s, %s);"
                                % (cls_name, slot, cls_name, supports, cpp_string(m.xml_name))))
                slot += 1
            elif m.simple:
                ctype, helper, argtype, setter = SIMPLE_KINDS[m.kind]
                if m.kind == "int32":
                    helper = INT32_RANGES[self.unit.int32_range]
                getters.append(("%s Get_%s()" % (ctype, m.accessor), "return %s(%s);" % (helper, cpp_string(m.xml_name))))
                setters.append(("void Set_%s(%s Value)" % (m.accessor, argtype),
                                "%s(%s, Value);" % (setter, cpp_string(m.xml_name))))
            else:
                iface, _ = self.interface_of(m.kind, m.origin)
                getters.append(("%s* Get_%s()" % (iface, m.accessor),
                                "return ChildAs<%s>(%s);" % (iface, cpp_string(m.xml_name))))
        tail = []
        if cls.collection:
            item = [m for m in cls.members if m.occurrence == "items"][0]
            if item.simple:
                tail.append(("IXMLNode* Add(const QString& %s)" % item.accessor,
                             "return AddTextItem(-1, %s);" % item.accessor))
                tail.append(("IXMLNode* Insert(int Index, const QString& %s)" % item.accessor,
                             "return %s(Index, %s);" % (self.insert_text, item.accessor)))
            else:
                iface, _ = self.interface_of(item.kind, item.origin)
                tail.append(("%s* Add()" % iface, "return XmlCast<%s>(AddItem(-1));" % iface))
                tail.append(("%s* Insert(int Index)" % iface, "return XmlCast<%s>(%s(Index));" % (iface, self.insert)))
        return getters + setters + tail

    def list_methods(self, lst):
        if lst.item_kind == "text":
            read = "ItemValueText" if self.unit.text_list_read == "value" else "ItemText"
            return [("IXMLNode* Add(const QString& Value)", "return AddTextItem(-1, Value);"),
                     ("IXMLNode* Insert(int Index, const QString& Value)", "return %s(Index, Value);" % self.insert_text),
                     ("QString Get_Item(int Index)", "return %s(Index);" % read)]
        iface, _ = self.interface_of(lst.item_kind, lst.origin)
        return [("%s* Add()" % iface, "return XmlCast<%s>(AddItem(-1));" % iface),
                ("%s* Insert(int Index)" % iface, "return XmlCast<%s>(%s(Index));" % (iface, self.insert)),
                ("%s* Get_Item(int Index)" % iface, "return XmlCast<%s>(Nodes(Index));" % iface)]

    def registrations(self, cls):
        regs = []
        for m in cls.members:
            if m.simple:
                continue
            _, class_name = self.interface_of(m.kind, m.origin)
            regs = [r for r in regs if r[0] != m.xml_name]  # a later registration replaces
            regs.append((m.xml_name, class_name))
        return regs

    def header(self):
        u = self.unit
        out = []
        out.append("// Generated by tools/xmlbind from %s; do not edit." % u.path)
        out.append("#pragma once")
        out.append("")
        out.append('#include "platform/xml/XmlBinding.h"')
        for used in u.uses.values():
            out.append('#include "%s.h"' % os.path.splitext(used.path)[0])
        out.append("")
        out.append("namespace %s {" % u.name)
        out.append("")
        for cls in u.classes.values():
            out.append("class %s;" % cls.interface)
        for lst in u.lists.values():
            out.append("class %s;" % lst.interface)
        out.append("")
        for cls in u.classes.values():
            base = "TXMLNodeCollection" if cls.collection else "TXMLNode"
            out.append("class %s : public %s" % (cls.interface, base))
            out.append("{")
            out.append("public:")
            out.append("    using %s::%s;" % (base, base))
            for decl, _ in self.methods(cls):
                out.append("    virtual %s = 0;" % decl)
            out.append("};")
            out.append("")
        for lst in u.lists.values():
            out.append("class %s : public TXMLNodeCollection" % lst.interface)
            out.append("{")
            out.append("public:")
            out.append("    using TXMLNodeCollection::TXMLNodeCollection;")
            for decl, _ in self.list_methods(lst):
                out.append("    virtual %s = 0;" % decl)
            out.append("};")
            out.append("")
        for cls in u.classes.values():
            out.extend(self.class_decl(cls.name, cls.interface, self.methods(cls)))
        for lst in u.lists.values():
            out.extend(self.class_decl(lst.name, lst.interface, self.list_methods(lst)))
        for tag, reference, origin in u.roots:
            iface, _ = self.interface_of(reference, origin)
            out.append("%s* Get%s(TXMLDocument& Doc);" % (iface, accessor_name(tag)))
            out.append("TXMLBoundDocument<%s> Load%s(const QString& FileName);" % (iface, accessor_name(tag)))
            out.append("TXMLBoundDocument<%s> New%s();" % (iface, accessor_name(tag)))
            out.append("")
        out.append("} // namespace %s" % u.name)
        return "\n".join(out) + "\n"

    def class_decl(self, name, interface, methods):
        out = ["class %s final : public %s" % (name, interface), "{", "public:"]
        out.append("    using %s::%s;" % (interface, interface))
        out.append("    static const TXMLNodeClass Class;")
        for decl, _ in methods:
            out.append("    %s override;" % decl)
        out.append("};")
        out.append("")
        return out

    def source(self):
        u = self.unit
        out = []
        out.append("// Generated by tools/xmlbind from %s; do not edit." % u.path)
        out.append('#include "%s.h"' % os.path.splitext(u.path)[0])
        out.append("")
        out.append("namespace %s {" % u.name)
        out.append("")
        out.append("using enum TXMLMemberKind;")
        out.append("")
        for cls in u.classes.values():
            regs = self.registrations(cls)
            table, count = "nullptr", 0
            if regs:
                table, count = "k%sChildren" % cls.name, len(regs)
                out.append("static const TXMLChildClass %s[] = {" % table)
                for tag, class_name in regs:
                    out.append("    {%s, &%s::Class}," % (cpp_string(tag), class_name))
                out.append("};")
            item = ", nullptr, nullptr"
            if cls.collection:
                m = [m for m in cls.members if m.occurrence == "items"][0]
                supports = "nullptr"
                if not m.simple:
                    supports = "&XmlSupports<%s>" % self.interface_of(m.kind, m.origin)[0]
                item = ", %s, %s" % (cpp_string(m.xml_name), supports)
            members = self.member_table(cls.name, [(m.xml_name, self.member_kind(m), m) for m in cls.members])
            out.extend(members[0])
            out.append("const TXMLNodeClass %s::Class = {&XmlNew<%s>, %s, %d%s%s};"
                       % (cls.name, cls.name, table, count, item, members[1]))
            out.extend(self.method_defs(cls.name, self.methods(cls)))
        for lst in u.lists.values():
            kind = "TextItems" if lst.item_kind == "text" else "ClassItems"
            members = self.member_table(lst.name, [(None, kind, None)])
            out.extend(members[0])
            out.append("const TXMLNodeClass %s::Class = {&XmlNew<%s>, nullptr, 0, nullptr, nullptr%s};"
                       % (lst.name, lst.name, members[1]))
            out.extend(self.method_defs(lst.name, self.list_methods(lst)))
        for tag, reference, origin in u.roots:
            iface, class_name = self.interface_of(reference, origin)
            name = accessor_name(tag)
            out.append("%s* Get%s(TXMLDocument& Doc)" % (iface, name))
            out.append("{")
            out.append("    return XmlCast<%s>(Doc.GetDocBinding(QStringLiteral(%s), %s::Class));"
                       % (iface, cpp_string(tag), class_name))
            out.append("}")
            out.append("")
            out.append("TXMLBoundDocument<%s> Load%s(const QString& FileName)" % (iface, name))
            out.append("{")
            out.append("    TXMLBoundDocument<%s> result{std::make_unique<TXMLDocument>()};" % iface)
            out.append("    result.Document->LoadFromFile(FileName);")
            out.append("    result.Root = Get%s(*result.Document);" % name)
            out.append("    return result;")
            out.append("}")
            out.append("")
            out.append("TXMLBoundDocument<%s> New%s()" % (iface, name))
            out.append("{")
            out.append("    TXMLBoundDocument<%s> result{std::make_unique<TXMLDocument>()};" % iface)
            out.append("    result.Document->SetActive(true);")
            out.append('    result.Document->SetVersion(QStringLiteral("1.0"));')
            out.append("    result.Root = Get%s(*result.Document);" % name)
            out.append("    return result;")
            out.append("}")
            out.append("")
        out.append("} // namespace %s" % u.name)
        return "\n".join(out) + "\n"

    @staticmethod
    def member_kind(m):
        if m.where == "attribute":
            return "Attribute"
        if m.occurrence == "items":
            return "TextItems" if m.simple else "ClassItems"
        if m.occurrence == "repeated":
            return "List"
        if m.simple:
            return {"text": "Text", "int32": "Int32", "uint32": "UInt32", "int16": "Int16", "bool": "Bool"}[m.kind]
        return "Child"

    def member_table(self, class_name, rows):
        """The member table and reach function of a class: (lines, initializer tail). Each row
        is (XML name or None, kind, member or None for a list's items); the reach function calls
        the row's accessor, so the table costs one call per member and no code per node."""
        if not rows:
            return [], ""
        table, reach = "k%sMembers" % class_name, "Reach%s" % class_name
        out = ["static const TXMLMember %s[] = {" % table]
        for xml_name, kind, _ in rows:
            out.append("    {%s, %s}," % ("nullptr" if xml_name is None else cpp_string(xml_name), kind))
        out.append("};")
        uses_item = any(kind.endswith("Items") for _, kind, _ in rows)
        out.append("static void %s(IXMLNode* n, int m, int%s, TXMLReached& r)" % (reach, " i" if uses_item else ""))
        out.append("{")
        out.append("    auto* p = static_cast<%s*>(n);" % class_name)
        out.append("    switch (m) {")
        for index, (_, kind, m) in enumerate(rows):
            getter = "Get_Item" if m is None else "Get_" + m.accessor
            call = "p->%s(%s)" % (getter, "i" if kind.endswith("Items") else "")
            if kind in ("Child", "List", "ClassItems"):
                out.append("    case %d: r.Node = %s; break;" % (index, call))
            else:
                out.append("    case %d: XmlReachValue(r, %s); break;" % (index, call))
        out.append("    }")
        out.append("}")
        return out, ", %s, %d, &%s" % (table, len(rows), reach)

    def method_defs(self, class_name, methods):
        out = []
        for decl, body in methods:
            # "Ret Name(args)" -> "Ret Class::Name(args)"
            m = re.match(r"^(.*?)(\b[A-Za-z_][A-Za-z0-9_]*)\((.*)\)$", decl)
            out.append("%s%s::%s(%s) { %s }" % (m.group(1), class_name, m.group(2), m.group(3), body))
        out.append("")
        return out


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
    parser = argparse.ArgumentParser(description="Generate the C++ of XML binding units.")
    parser.add_argument("--source-root", required=True)
    parser.add_argument("--output-root", required=True)
    parser.add_argument("--depfile")
    parser.add_argument("descriptions", nargs="+", help="description files, relative to the source root")
    args = parser.parse_args(argv)
    # One run makes every unit of a library: the descriptions and shared sets that several
    # units read are read once.
    loaded, outputs, files = {}, [], set()
    try:
        for description in args.descriptions:
            rel = os.path.relpath(os.path.join(args.source_root, description), args.source_root)
            rel = rel.replace(os.sep, "/")
            unit = parse_unit(args.source_root, rel, loaded)
            writer = Writer(unit)
            outputs.append((os.path.join(args.output_root, os.path.splitext(rel)[0]), writer.header(), writer.source()))
            files.update(unit.files)
    except DescriptionError as e:
        print("xmlbind: error: %s" % e, file=sys.stderr)
        return 1
    for base, header, source in outputs:
        write_if_changed(base + ".h", header)
        write_if_changed(base + ".cpp", source)
    if args.depfile:
        deps = sorted(files | {os.path.abspath(__file__)})
        targets = [os.path.abspath(base + ext) for base, _, _ in outputs for ext in (".h", ".cpp")]
        text = "%s: %s\n" % (" ".join(t.replace(" ", "\\ ") for t in targets),
                              " ".join(d.replace(" ", "\\ ") for d in deps))
        write_if_changed(args.depfile, text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
