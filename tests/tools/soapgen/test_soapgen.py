"""The generator refuses faulty descriptions with the file and line of the fault."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "soapgen"))
import soapgen  # noqa: E402

UNIT = "unit bad Bad\ntypes t\nnamespaces A\n"
TYPES = "namespace A urn:a\n"

CASES = [
    # (rows of namespace A, further unit lines, expected fragment of the message)
    ("T | complex | x: Nic | Bad\n", "", "t/A.soaptypes:2: unknown type A:Nic in unit bad"),
    ("T (declared as T1 and T2) | complex |  | Bad\nU | complex | x: T | Bad\n", "",
     "t/A.soaptypes:3: type A:T is ambiguous in unit bad (T1, T2)"),
    ("T | complex |  | Bad\n", "", "t/B.soaptypes:2: row for Bad, which does not carry namespace B"),
    ("T | complex |  | Bad\nU (declared as T) | complex |  | Bad\n", "", "t/A.soaptypes:3: two classes named T"),
    ("T | complex | x: int | Bad\n", 'note A:T.y [ArrayItemName="Y"]\n', "bad.soapunit:4: T has no member or literal y"),
    ("E | enumeration | a, b | Bad\n", 'note A:E.c "C"\n', "bad.soapunit:4: E has no member or literal c"),
    ("T | complex |  | Bad\nT2 | complex |  | Bad\n", "",
     "t/A.soaptypes:3: numbered class T2 needs its XML name"),
    ("T | complex | x: int | Bad\n", "member A:T.y shared\n", "bad.soapunit:4: class T has no member y"),
    ("T | complex | x: int sometimes | Bad\n", "", "t/A.soaptypes:2: unknown flag or note 'sometimes'"),
    ("T | tuple |  | Bad\n", "", "t/A.soaptypes:2: unknown kind 'tuple'"),
    ("T | simple (quaternion) |  | Bad\n", "", "unknown XSD base 'quaternion'"),
    ("T | complex |  |\n", "", "t/A.soaptypes:2: a row names the services that carry it"),
    ("T | complex\n", "", "t/A.soaptypes:2: a row has four cells"),
    ("E | enumeration | a = b | Bad\n", "", "t/A.soaptypes:2: bad literal 'a = b'"),
    ("T | complex, extends int |  | Bad\n", "", "base int of T is not a class"),
    ("T | complex |  | Bad\n", "frobnicate\n", "bad.soapunit:4: unknown directive 'frobnicate'"),
    ("T | complex |  | Bad\n", "invoke ioDocument\n", "bad.soapunit:4: 'invoke' before the 'port' line"),
    ("T | complex |  | Bad\n", "port P {G} urn:p\ninvoke ioFast\n", "bad.soapunit:5: unknown invoke option 'ioFast'"),
    ("T | complex |  | Bad\n", "repeat A:T\nunregistered A:T\n", "A:T is not registered, so it cannot be registered again"),
    ("T | complex |  | Bad\n", "shared A:T\n", "bad.soapunit:4: 'shared' needs a 'uses' line"),
    ("T | complex, options [xoFancy] |  | Bad\n", "", "unknown serialization option 'xoFancy'"),
    ("T (declared as T2 in Bad, T3 in Bad) | complex |  | Bad\n", "",
     "t/A.soaptypes:2: client Bad is given two declared names (T2 and T3)"),
    ("T (declared as T2 in Bad, T3 in Jiny) | complex |  | Bad\n", "",
     "t/A.soaptypes:2: a declared name for Jiny, which the row does not name"),
    ("T (declared as T2 in Bad, in Jiny) | complex |  | Bad\n", "", "expected 'NAME in CODE' in the declared names, found 'in Jiny'"),
    ("T | complex |  | Bad\nU | complex |  | Bad\n", "order A:T\n", "bad.soapunit:4: the order leaves out U"),
    ("T | complex |  | Bad\n", "order A:T A:T\n", "T is placed twice in the order"),
    ("T | complex | x: int | Bad\n", "order A:T A:T.x\n", "T has no member x with a note"),
    ("T | complex |  | Bad\n", "unregistered A:T\norder A:T\n", "T is not registered, so the order cannot place it"),
    ("E | enumeration | a | Bad\n", "by-info A:E\n", "A:E is not a class"),
    ("B | complex | x: int | Bad\nT | complex, extends B | y: int redeclared | Bad\n", "",
     "T redeclares y, which its base does not have"),
    ("B | complex | x: int | Bad\nT | complex, extends B | x: int redeclared; y: int | Bad\n", "",
     "T adds y to a base whose members it redeclares"),
    ("B | complex |  | Bad\nT | complex, extends B |  | Bad\n", "exception A:T\n", "A:T is not a root class"),
    ("T | complex |  | Bad\n", "xml-names bracketed\n", "bad.soapunit:4: xml-names plain"),
    ("L (declared as L2; element class L) | array of int |  | Bad\n", "",
     "t/A.soaptypes:2: only a class of one name has an element class"),
    ("T (declared as T2; element class T2) | complex |  | Bad\n", "", "t/A.soaptypes:2: two classes named T2"),
    ("T | complex | members as A:Nic | Bad\n", "", "t/A.soaptypes:2: members as A:Nic: no such class row"),
    ("T | complex |  | Bad\n", "procedures Reg\n", "bad.soapunit:4: procedures BASENAME COUNT"),
    ("T | complex |  | Bad\n", "share 2 A:T\n", "bad.soapunit:4: share without a procedures line"),
    ("T | complex |  | Bad\n", "procedures Reg 2\nshare 3 A:T\n", "bad.soapunit:5: share 3: the procedures are 1 to 2"),
    ("T | complex |  | Bad\nU | complex |  | Bad\n", "procedures Reg 2\nshare 2 A:T\nshare 2 A:U A:T\n",
     "bad.soapunit:6: A:T is given a share twice"),
    ("T | complex |  | Bad\nU | complex |  | Bad\n", "procedures Reg 2\nshare 2 A:U\nshare 2 again A:T\n",
     "bad.soapunit:6: again A:T is not registered a second time"),
    ("T | complex |  | Bad\n", "procedures Reg 2\n", "bad.soapunit:4: procedure Reg2 registers nothing"),
    ("T | complex |  | Bad\n", 'port P {G} urn:p\nparam F x "" 4 B\n',
     "bad.soapunit:5: parameter F.x names namespace B, which the unit does not carry"),
]


class GeneratorRefusals(unittest.TestCase):
    def generate(self, rows, unit_lines, unit_text=None):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "t"))
            with open(os.path.join(root, "t", "A.soaptypes"), "w", encoding="utf-8") as f:
                f.write(TYPES + rows)
            with open(os.path.join(root, "t", "B.soaptypes"), "w", encoding="utf-8") as f:
                f.write("namespace B urn:b\n" + ("T | complex |  | Bad\n" if "B.soaptypes" in unit_lines else ""))
            with open(os.path.join(root, "bad.soapunit"), "w", encoding="utf-8") as f:
                f.write(unit_text if unit_text is not None else UNIT + unit_lines)
            with self.assertRaises(soapgen.DescriptionError) as caught:
                unit = soapgen.build_unit(root, "bad.soapunit", [], {})
                soapgen.generate(unit)
            return str(caught.exception)

    def test_faulty_descriptions(self):
        for rows, unit_lines, expected in CASES:
            if "B.soaptypes" in expected:
                unit_lines = "# B.soaptypes\n" + unit_lines
            with self.subTest(rows=rows, unit=unit_lines):
                self.assertIn(expected, self.generate(rows, unit_lines))

    def test_unit_name_must_match_the_file(self):
        self.assertIn("unit other must be described in other.soapunit",
                      self.generate("", "", "unit other Bad\n"))

    def test_namespace_bases(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "t"))
            with open(os.path.join(root, "t", "A.soaptypes"), "w", encoding="utf-8") as f:
                f.write("namespace A {web}/a/v1\nT | complex |  | Ok\n")
            with open(os.path.join(root, "ok.soapunit"), "w", encoding="utf-8") as f:
                f.write("unit ok Ok\ntypes t\nnamespaces A\nport P {G} {web}/p/\n")
            with self.assertRaises(soapgen.DescriptionError) as caught:
                soapgen.build_unit(root, "ok.soapunit", [], {})
            self.assertIn("t/A.soaptypes: unknown namespace base {web}", str(caught.exception))
            with open(os.path.join(root, "t", "Web.soapbase"), "w", encoding="utf-8") as f:
                f.write("# placeholder\nbase web https://web.invalid\n")
            unit = soapgen.build_unit(root, "ok.soapunit", [], {})
            self.assertEqual(unit.registrations[0][2], "https://web.invalid/p/", "the port's namespace, path verbatim")
            self.assertEqual(unit.registrations[1][2], "https://web.invalid/a/v1")
            with open(os.path.join(root, "t", "Web2.soapbase"), "w", encoding="utf-8") as f:
                f.write("base web https://other.invalid\n")
            with self.assertRaises(soapgen.DescriptionError) as caught:
                soapgen.build_unit(root, "ok.soapunit", [], {})
            self.assertIn("base web is already given at t/Web.soapbase:2", str(caught.exception))

    def test_namespace_without_type_file(self):
        self.assertIn("bad.soapunit:1: no type file describes namespace C",
                      self.generate("", "", "unit bad Bad\ntypes t\nnamespaces A C\n"))


class RegisteredNames(unittest.TestCase):
    def build(self, rows, code="Ok", unit_lines=""):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "t"))
            with open(os.path.join(root, "t", "A.soaptypes"), "w", encoding="utf-8") as f:
                f.write(TYPES + rows)
            with open(os.path.join(root, "ok.soapunit"), "w", encoding="utf-8") as f:
                f.write("unit ok %s\ntypes t\nnamespaces A\n%s" % (code, unit_lines))
            return soapgen.build_unit(root, "ok.soapunit", [], {})

    def test_numbered_classes_carry_their_xml_name_and_renamed_ones_take_it(self):
        unit = self.build("T (declared as T2) | complex |  | Ok\nU (declared as UReq) | complex |  | Ok\n"
                          "V | complex | t: T2; u: UReq | Ok\n")
        names = [(d.cls, name, ext) for op, d, uri, name, ext, _, _ in unit.registrations]
        self.assertEqual(names, [("T2", "T2", "T"), ("UReq", "U", ""), ("V", "V", "")])

    def test_a_class_without_elements_on_a_date_class_is_a_simple_type(self):
        unit = self.build("D | complex, extends date | (no elements) | Ok\nE | complex, extends D | (no elements) | Ok\n"
                          "F | complex, extends D | x: int | Ok\n")
        ops = [(d.cls, op) for op, d, _, _, _, _, _ in unit.registrations]
        self.assertEqual(ops, [("D", "XSInfo"), ("E", "XSInfo"), ("F", "XSClass")])
        self.assertIn("class E : public ::ok::D", soapgen.generate(unit)[0])

    def test_one_row_declares_each_client_its_own_class_name(self):
        # Two clients number the same shapes the other way round; a third keeps the XML name.
        rows = ("T (declared as T2 in Ok, T3 in Jiny) | complex | x: int | Ok, Jiny, Treti\n"
                "T (declared as T3 in Ok, T2 in Jiny Ctvrty) | complex | y: int | Ok, Jiny, Ctvrty\n"
                "U (declared as U2 in Ok, Jiny) | complex |  | Ok, Jiny, Treti\n")
        expected = {
            "Ok": [("T2", "x", "T"), ("T3", "y", "T"), ("U2", None, "U")],
            "Jiny": [("T3", "x", "T"), ("T2", "y", "T"), ("U2", None, "U")],
            "Treti": [("T", "x", ""), ("U", None, "")],
            "Ctvrty": [("T2", "y", "T")],
        }
        for code, classes in expected.items():
            with self.subTest(client=code):
                unit = self.build(rows, code)
                found = [(d.cls, d.members[0].name if d.members else None, ext)
                         for op, d, uri, name, ext, _, _ in unit.registrations]
                self.assertEqual(found, classes)


    def test_the_unit_may_fix_the_order_and_register_a_class_by_its_information(self):
        unit = self.build("T | complex | x: int XML name \"X\" | Ok\nU | complex | y: T | Ok\nV | complex |  | Ok\n",
                          unit_lines="by-info A:T\norder A:V A:T A:U A:T.x\n")
        # (operation, class, registered name or note text)
        found = [(op, d.cls, b) for op, d, a, b, _, _, _ in unit.registrations]
        self.assertEqual(found, [("XSClass", "V", "V"), ("XSInfo", "T", "T"), ("XSClass", "U", "U"),
                                 ("ExternalPropName", "T", '[ExtName="X"]')])

    def test_procedures_make_the_shares_their_lines_give_after_the_port(self):
        unit = self.build('T | complex | x: int XML name "X" | Ok\n'
                          "V (declared as V2; element class V) | complex |  | Ok\n"
                          "W | complex |  | Ok\nU | complex |  | Ok\n",
                          unit_lines="port P {G} urn:p\nrepeat A:T\nlate A:U\nprocedures Reg 3\n"
                                     "share 2 A:V2 A:U\nshare 3 again A:T\n")
        found = [(op, d.cls if hasattr(d, "cls") else d.name) for op, d, _, _, _, _, _ in unit.registrations]
        # Unnamed types stay in the first with their notes; an element class goes with its type
        # class; the repeat of T makes the third; each keeps the order it had.
        self.assertEqual(found, [("Interface", "P"),
                                 ("XSClass", "T"), ("ExternalPropName", "T"), ("XSClass", "W"),
                                 ("XSClass", "V2"), ("XSClass", "V"), ("XSClass", "U"),
                                 ("XSClass", "T")])
        self.assertEqual(soapgen.procedure_slices(unit), (1, [("Reg1", 1, 3), ("Reg2", 4, 3), ("Reg3", 7, 1)]))
        header, source = soapgen.generate(unit)
        self.assertIn("void Reg3(::Soap::TRemotableTypeRegistry& types, ::Soap::TInvokableClassRegistry& ports);",
                      header)
        self.assertIn("    ::Soap::RegisterCalls(Registrations, 1, types, ports);\n    Reg1(types, ports);", source)
        self.assertNotIn("RegisterCalls", soapgen.generate(self.build("T | complex |  | Ok\n"))[1])

    def test_an_element_class_follows_its_type_class_and_is_never_what_a_name_means(self):
        unit = self.build('T (declared as T2; element class T) | complex | x: L items "int" | Ok\n'
                          "L | array of int |  | Ok\nU | complex, extends T | t: T | Ok\n",
                          unit_lines='port P {G} urn:p\nfunction F input: A:T -> A:U\n'
                                     'param F input "" 4 A\n')
        found = [(op, d.cls if hasattr(d, "cls") else d.name, a, b, c)
                 for op, d, a, b, c, _, _ in unit.registrations]
        self.assertEqual(found, [("Interface", "P", "urn:p", "utf-8", ""),
                                 ("ParamInfo", "P", "F", "input", ""),
                                 ("XSClass", "T2", "urn:a", "T2", "T"),
                                 ("ExternalPropName", "T2", "x", '[ArrayItemName="int"]', ""),
                                 ("XSClass", "T", "urn:a", "T", ""),
                                 ("XSInfo", "L", "urn:a", "L", ""),
                                 ("XSClass", "U", "urn:a", "U", "")])
        self.assertEqual(unit.registrations[1][5], "urn:a", "the parameter's namespace")
        u = unit.by_cls["U"]
        self.assertIs(u.base, unit.by_cls["T2"])
        self.assertIs(u.members[0].type, unit.by_cls["T2"])
        header, source = soapgen.generate(unit)
        self.assertIn("class T : public ::ok::T2\n{\npublic:\n};", header)
        self.assertIn("F(const ::ok::T2& input) = 0;", header)

    def test_a_row_may_repeat_the_members_of_another_namespaces_row_typed_in_its_own(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "t"))
            with open(os.path.join(root, "t", "A.soaptypes"), "w", encoding="utf-8") as f:
                f.write('namespace A urn:a\nL | array of int |  | Ok\nT | complex | x: L opt items "int"; y: string | Ok\n')
            with open(os.path.join(root, "t", "B.soaptypes"), "w", encoding="utf-8") as f:
                f.write("namespace B urn:b\nL (declared as L2) | array of int |  | Ok\n"
                        "T (declared as T2) | complex | members as A:T | Ok\n")
            with open(os.path.join(root, "ok.soapunit"), "w", encoding="utf-8") as f:
                f.write("unit ok Ok\ntypes t\nnamespaces A B\n")
            unit = soapgen.build_unit(root, "ok.soapunit", [], {})
        t2 = unit.by_cls["T2"]
        self.assertEqual([(m.name, m.flags, m.item) for m in t2.members], [("x", 1, "int"), ("y", 0, "")])
        self.assertIs(t2.members[0].type, unit.by_cls["L2"], "the copy's types resolve in its own namespace")
        self.assertIs(unit.by_cls["T"].members[0].type, unit.by_cls["L"])

    def test_an_rpc_port_takes_several_parameters_or_none_and_expands_its_action(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "t"))
            with open(os.path.join(root, "t", "A.soaptypes"), "w", encoding="utf-8") as f:
                f.write("namespace A {web}/a/\nT | complex | x: float; y: anyType | Ok\n")
            with open(os.path.join(root, "t", "Web.soapbase"), "w", encoding="utf-8") as f:
                f.write("base web https://web.invalid\n")
            with open(os.path.join(root, "ok.soapunit"), "w", encoding="utf-8") as f:
                f.write('unit ok Ok\ntypes t\nnamespaces A\nport P {G} {web}/a/\nencoding ""\n'
                        'action "{web}/a/#%operationName%"  # the namespace, "#" and the name\n'
                        "function Dva jmeno: string, t: A:T -> A:T\nfunction Nic -> A:T\n")
            unit = soapgen.build_unit(root, "ok.soapunit", [], {})
            header, source = soapgen.generate(unit)
        self.assertEqual(unit.registrations[0][3], "", "no encoding registered")
        self.assertEqual(unit.registrations[1][2], "https://web.invalid/a/#%operationName%")
        self.assertIn("Dva(const QString& jmeno, const ::ok::T& t) = 0;", header)
        self.assertIn("Nic() = 0;", header)
        self.assertIn("float Fx{};", header)
        self.assertIn("::Soap::TScalar Fy{};", header)
        self.assertIn('{"Dva", Dva_params0, 2, &::ok::info::T}', source)
        self.assertIn('{"Nic", nullptr, 0, &::ok::info::T}', source)

    def test_parameters_are_refused_twice_or_malformed(self):
        for line, expected in (("function F a: int, a: int -> int\n", "parameter a is given twice"),
                               ("procedure F a int\n", "procedure NAME PARAM: TYPE, ...")):
            with self.subTest(line=line):
                with tempfile.TemporaryDirectory() as root:
                    os.makedirs(os.path.join(root, "t"))
                    with open(os.path.join(root, "t", "A.soaptypes"), "w", encoding="utf-8") as f:
                        f.write(TYPES)
                    with open(os.path.join(root, "ok.soapunit"), "w", encoding="utf-8") as f:
                        f.write("unit ok Ok\ntypes t\nnamespaces A\nport P {G} urn:p\n" + line)
                    with self.assertRaises(soapgen.DescriptionError) as caught:
                        soapgen.build_unit(root, "ok.soapunit", [], {})
                    self.assertIn("ok.soapunit:5: " + expected, str(caught.exception))


if __name__ == "__main__":
    unittest.main()
