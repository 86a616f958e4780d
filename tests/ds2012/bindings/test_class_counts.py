"""Each DS2012 binding unit declares exactly the classes (node classes, collection types and
list classes) of its schema file, and the two 2012 sets hold the types the forms share."""

import os
import sys
import unittest

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tools", "xmlbind"))
import xmlbind  # noqa: E402

UNITS = [
    ("common_2022_1", 49),
    ("F_ODP_common_2022_12", 34),
    ("F_ODP_PROD_2022_1", 30),
    ("F_ODP_PROD_AV_2022_1", 27),
    ("F_ODP_PROD_EL_2022_1", 13),
    ("F_ODP_DO_2012_2", 65),
    ("F_ODP_SKL_2012_2", 65),
    ("F_ODP_ZAR_2012_2", 50),
]


def load(name, loaded):
    return xmlbind.parse_unit(ROOT, "ds2012/bindings/%s.xbind" % name, loaded)


def classes_of_set(path):
    """The class names a set declares (parameters left as written)."""
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return [line.split()[1] for line in f if line.startswith("class ")]


class ClassCounts(unittest.TestCase):
    def test_every_unit_declares_its_schema_classes(self):
        loaded = {}
        total = 0
        for name, expected in UNITS:
            unit = load(name, loaded)
            count = len(unit.classes) + len(unit.lists)
            self.assertEqual(count, expected, name)
            total += count
        self.assertEqual(total, 333)

    def test_the_2012_sets(self):
        group_a = classes_of_set("ds2012/bindings/common_2012_a.xbset")
        group_b = classes_of_set("ds2012/bindings/common_2012_b.xbset")
        self.assertEqual(len(group_a), 30)
        self.assertEqual(len(group_b), 11)
        loaded = {}
        units = {name: load(name, loaded) for name in ("F_ODP_DO_2012_2", "F_ODP_SKL_2012_2", "F_ODP_ZAR_2012_2")}
        for unit in units.values():
            self.assertTrue(set(group_a) <= set(unit.classes), unit.name)
        for name in ("F_ODP_SKL_2012_2", "F_ODP_ZAR_2012_2"):
            self.assertTrue(set(group_b) <= set(units[name].classes), name)
        # The carrier declares its own variants of four group-B names and none of the others.
        own = {"TXMLXmlSignatureTyp", "TXMLSekce1Typ", "TXMLAdresaCrTyp", "TXMLProvozovnaOdpOstatniTyp"}
        carrier = units["F_ODP_DO_2012_2"]
        self.assertEqual(set(group_b) & set(carrier.classes), own)
        self.assertEqual([m.xml_name for m in carrier.classes["TXMLXmlSignatureTyp"].members], ["Signature"])
        self.assertEqual(units["F_ODP_SKL_2012_2"].classes["TXMLXmlSignatureTyp"].members, [])
        # The signature types without a suffix live in the carrier only.
        self.assertIn("TXMLSignatureType", carrier.classes)
        self.assertNotIn("TXMLSignatureType", units["F_ODP_ZAR_2012_2"].classes)

    def test_text_lists_read_per_schema(self):
        loaded = {}
        for name, _ in UNITS:
            expected = "text" if name.endswith("_2012_2") else "value"
            self.assertEqual(load(name, loaded).text_list_read, expected, name)


if __name__ == "__main__":
    unittest.main()
