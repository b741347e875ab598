#!/usr/bin/env python3
"""The program-state check over snippets that must and must not be flagged."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check_program_state.py"
sys.path.insert(0, str(SCRIPT.parent))
import check_program_state  # noqa: E402

FLAGGED = {
    "function-local": "void f() {\n  static int calls = 0;\n}",
    "function-local, brace initialised": "int f() { static std::atomic<unsigned> n{0}; }",
    "function-local, paren initialised": "void f() { static Registry registry(4); }",
    "function-local in a lambda at namespace scope": "const auto f = [] { static int n; };",
    "function-local in a nested block": "void f() { if (x) { for (;;) { static Foo foo; } } }",
    "static data member": "struct S {\n  static inline std::vector<int> v;\n};",
    "static member after an access label": "class C {\npublic:\n  static inline int w = 5;\n};",
    "static member of a template": "template <class T> struct S { static T* last; };",
    "pointer to const": "void f() { static const char* name = nullptr; }",
    "pointer to a Global": "void f() { static Global<R>* r = new Global<R>; }",
    "mutable reference": "Foo& f() { static Foo& foo = *new Foo; }",
    "function pointer": "struct S { static void (*hook)(int); };",
    "array sized by an expression": "struct S { static inline bool down[Count(Key::Last)] = {}; };",
    "thread_local": "thread_local int depth = 0;",
    "thread_local member": "struct S { thread_local static int depth; };",
    "namespace scope": "namespace a {\nnamespace {\nstd::atomic<bool> requested{false};\n}\n}",
    "namespace scope pointer": "Foo* current = nullptr;",
    "inline variable": "namespace a::b { inline int counter = 0; }",
    "constinit alone": "constinit int frames = 0;",
    "static member defined out of class": "std::vector<int> Path::indices = Reserve(9);",
    "after a class in a namespace": "namespace a {\nstruct S { int x; };\nbool ready = false;\n}",
    "under extern C": 'extern "C" { int handle; }',
}

NOT_FLAGGED = {
    "const and constexpr": "const int a = 1; constexpr int b = 2; static const Foo c{};",
    "constexpr member": "struct S { static constexpr int kMax = 4; };",
    "const pointer to a Global": "void f() { static Global<R>* const r = new Global<R>; }",
    "const pointer": "static const char* const names[] = {\"a\", \"b\"};",
    "const reference": "void f() { static const Foo& foo = Make(); }",
    "function-local Global": "Global<State>& S() { static Global<State> state; return state; }",
    "Global member": "struct S { static inline Engine::Global<Clock> clock; };",
    "Global at namespace scope": "namespace { Engine::Global<std::vector<int>> queue; }",
    "once-only initialisation": "void f() { static const bool init = (Setup(), true); }",
    "functions": "static int Helper(int x = 3);\nvoid Run();\nFoo& Get() { return f; }",
    "static member functions": "struct S { static S& Get(); static void Set(int v = 1) {} };",
    "operators": "bool operator==(const A&, const A&) = default;",
    "instance members and locals": "struct S { int x = 0; std::vector<int> v{1}; };\n"
                                   "void f() { int n = 0; Foo foo{n}; }",
    "declarations that are no variable": "using X = int; typedef int Y; class Z; enum E { A };\n"
                                         "extern int shared; static_assert(sizeof(int) == 4);\n"
                                         "namespace fs = std::filesystem; struct W;",
    "template parameter": "template <class T = std::vector<int>> void f() {}",
    "enum class": "enum class Mode : int { A = 1, B };",
    "casts": "void f() { auto p = static_cast<int>(x); }",
    "comments and literals": "// static int a;\n/* static int b; */\n"
                             "const char* const s = \"static int c;\";",
    "preprocessor": "#define COUNTER static int c;\n#if 0\n#endif",
    "constructor with initialiser list": "S::S() : a{1}, b(2) { x = 3; }",
}


class CheckProgramStateTest(unittest.TestCase):
    def test_mutable_statics_are_flagged(self):
        for name, source in FLAGGED.items():
            with self.subTest(name):
                self.assertEqual(len(check_program_state.find(source)), 1, source)

    def test_const_globals_and_non_statics_pass(self):
        for name, source in NOT_FLAGGED.items():
            with self.subTest(name):
                self.assertEqual(check_program_state.find(source), [], source)

    def test_reports_the_line_of_the_declaration(self):
        source = "namespace a {\n\nvoid f() {\n    int x = 0;\n    static int calls\n= 0;\n}\n}"
        self.assertEqual([line for line, _ in check_program_state.find(source)], [5])

    def test_lists_each_find_and_counts_per_folder(self):
        with tempfile.TemporaryDirectory() as root:
            tree = {"engine/core/A.cpp": "int a = 0;\nint b = 0;", "engine/B.h": "int c;",
                    "engine/core/ProgramState.h": "std::atomic<int> newest{};",
                    "engine/C.cpp": "const int d = 0;", "game/D.cpp": "int e;"}
            for name, text in tree.items():
                (pathlib.Path(root) / name).parent.mkdir(parents=True, exist_ok=True)
                (pathlib.Path(root) / name).write_text(text)
            run = subprocess.run([sys.executable, str(SCRIPT), "--root", root, "--only",
                                  "engine", "--count"], capture_output=True, text=True)
            self.assertEqual(run.returncode, 1)
            lines = run.stdout.splitlines()
            self.assertEqual([line.split(": ")[0] for line in lines[:3]],
                             ["engine/B.h:1", "engine/core/A.cpp:1", "engine/core/A.cpp:2"])
            self.assertEqual([line.split() for line in lines[3:]],
                             [["1", "engine"], ["2", "engine/core"], ["3", "in", "all"]])
            for only in (["--only", "app"], ["--except", "engine", "--except", "game"]):
                clean = subprocess.run([sys.executable, str(SCRIPT), "--root", root, *only],
                                       capture_output=True, text=True)
                self.assertEqual((clean.returncode, clean.stdout), (0, ""), only)


if __name__ == "__main__":
    unittest.main()
