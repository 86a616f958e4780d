"""The generator refuses malformed descriptions with the file and line of the fault, and makes
a library's units in one run."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "xmlbind"))
import xmlbind  # noqa: E402

CASES = [
    # (description body after "unit bad", expected fragment of the message)
    ("class TXMLA\n  x element TXMLB\n", "bad.xbind:3: unknown class TXMLB"),
    ("class TXMLA\n  x element decimal\n", "bad.xbind:3: unknown kind 'decimal'"),
    ("class TXMLA\n  x attribute int32\n", "bad.xbind:3: attributes are single text values"),
    ("class TXMLA\n  x element int32 repeated TXMLL\n", "repeated simple items are text"),
    ("class TXMLA\n  x element text\n  X element text\n", "accessor Get_X repeats"),
    ("class TXMLA\nclass TXMLA\n", "class TXMLA is already defined"),
    ("class TXMLA collection\n  x element text\n", "exactly one 'items' member"),
    ("class TXMLA\n  x element text items\n", "'items' only in a class marked collection"),
    ("class TXMLA\n  a element TXMLA repeated TXMLL\n  b element text repeated TXMLL\n", "list TXMLL already holds"),
    ("class TXMLA\n  a element text repeated TXMLA\n", "TXMLA is a class, not a list class"),
    ("class TXMLA\n  x element other::TXMLB\n", "unit other is not in a 'uses' line"),
    ("class A\n", "class names are TXML followed by the type name"),
    ("root r TXMLMissing\n", "unknown class TXMLMissing"),
    ("frobnicate\n", "unknown directive 'frobnicate'"),
    ("  x element text\n", "member outside a class"),
    ("include missing.xbset\n", "missing.xbset: cannot read"),
    ("class TXMLA\n  x element ${nope}\n", "unknown parameter ${nope}"),
    ("textlist-read sometimes\n", "textlist-read value|text"),
    ("item-getter Item\n", "item-getter tag|item"),
    ("item-getter\n", "item-getter tag|item"),
    ("insert-at position\n", "insert-at child|item"),
    ("insert-at item child\n", "insert-at child|item"),
    ("int32-range wrap\n", "int32-range overflow|cast-error"),
    ("item-getter item\nclass TXMLA collection\n  Item attribute text\n  x element text items\n", "accessor Get_Item repeats"),
]


class GeneratorErrors(unittest.TestCase):
    def generate(self, text, name="bad"):
        with tempfile.TemporaryDirectory() as root:
            with open(os.path.join(root, name + ".xbind"), "w", encoding="utf-8") as f:
                f.write(text)
            with self.assertRaises(xmlbind.DescriptionError) as caught:
                xmlbind.parse_unit(root, name + ".xbind", {})
            return str(caught.exception)

    def test_malformed_descriptions(self):
        for body, expected in CASES:
            with self.subTest(body=body):
                self.assertIn(expected, self.generate("unit bad\n" + body))

    def test_unit_name_must_match_the_file(self):
        self.assertIn("must be described in other.xbind", self.generate("unit other\n"))

    def test_accessor_names(self):
        self.assertEqual(xmlbind.accessor_name("user-agent-version"), "User_agent_version")
        self.assertEqual(xmlbind.accessor_name("ds:Signature"), "Signature")
        self.assertEqual(xmlbind.accessor_name("x509Data.v2"), "X509Data_v2")


class OneRun(unittest.TestCase):
    def test_one_run_writes_each_unit_as_a_run_of_its_own_would_and_one_depfile(self):
        here = os.path.dirname(os.path.abspath(__file__))
        root = os.path.normpath(os.path.join(here, "..", "..", ".."))
        units = ["tests/tools/xmlbind/xbtest_signature.xbind", "tests/tools/xmlbind/xbtest_meta.xbind"]
        with tempfile.TemporaryDirectory() as out:
            alone = os.path.join(out, "alone")
            for u in units:
                self.assertEqual(xmlbind.main(["--source-root", root, "--output-root", alone, u]), 0)
            together = os.path.join(out, "together")
            depfile = os.path.join(out, "units.d")
            self.assertEqual(xmlbind.main(["--source-root", root, "--output-root", together,
                                           "--depfile", depfile] + units), 0)
            for u in units:
                for ext in (".h", ".cpp"):
                    name = os.path.splitext(u)[0] + ext
                    with open(os.path.join(alone, name), encoding="utf-8") as a, \
                            open(os.path.join(together, name), encoding="utf-8") as b:
                        self.assertEqual(a.read(), b.read(), name)
            with open(depfile, encoding="utf-8") as f:
                targets, deps = f.read().split(": ", 1)
            self.assertEqual(targets.split(), [os.path.join(together, os.path.splitext(u)[0] + ext)
                                               for u in units for ext in (".h", ".cpp")])
            for u in units:
                self.assertIn(os.path.join(root, u), deps.split())
            self.assertEqual(len(deps.split()), len(set(deps.split())), "each file read once in the list")


if __name__ == "__main__":
    unittest.main()
