"""The generator refuses malformed descriptions with the file and line of the fault."""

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


if __name__ == "__main__":
    unittest.main()
