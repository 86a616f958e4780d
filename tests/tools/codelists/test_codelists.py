"""The code-list generator: sorted output, refused repeated keys and malformed rows."""
import os
import subprocess
import sys
import tempfile
import unittest

GENERATOR = os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "codelists", "codelists.py")


class CodeListsGenerator(unittest.TestCase):
    def run_on(self, text, name="sample"):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "src", "lists"))
            with open(os.path.join(root, "src", "lists", name + ".csv"), "w", encoding="utf-8") as f:
                f.write(text)
            proc = subprocess.run(
                [sys.executable, GENERATOR, "--source-root", os.path.join(root, "src"),
                 "--output-root", os.path.join(root, "out"), "lists/" + name + ".csv"],
                capture_output=True, text=True)
            cpp = None
            path = os.path.join(root, "out", "lists", name + ".cpp")
            if os.path.exists(path):
                with open(path, encoding="utf-8") as f:
                    cpp = f.read()
            return proc, cpp

    def test_rows_come_out_sorted_by_key_bytes(self):
        proc, cpp = self.run_on("code;name\nZUK;Žuk\nABC;Abc\nZ - Z;Zet\n")
        self.assertEqual(proc.returncode, 0, proc.stderr)
        order = [cpp.index(k) for k in ('"ABC"', '"Z - Z"', '"ZUK"')]
        self.assertEqual(order, sorted(order))
        self.assertIn('"Žuk"', cpp)
        self.assertIn("{\"sample\", 2, 3, sample_data::kHeader, sample_data::kCells}", cpp)

    def test_refusals(self):
        cases = [
            ("code;name\nAB;x\nCD;y\nAB;z\n", "key 'AB' repeated (first on line 2)"),
            ("code;name\nAB;x;y\n", "3 cells, the header has 2"),
            ("code;name\n;x\n", "empty key"),
            ("code;name\nAB;x\n\nCD;y\n", "empty line"),
            ('code;name\nAB;"x"\n', "a quote in a cell"),
        ]
        for text, message in cases:
            with self.subTest(message=message):
                proc, cpp = self.run_on(text)
                self.assertNotEqual(proc.returncode, 0)
                self.assertIn(message, proc.stderr)
                self.assertIsNone(cpp)


if __name__ == "__main__":
    unittest.main()
