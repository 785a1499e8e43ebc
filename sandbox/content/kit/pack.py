"""What the feature files declare (texts, tables, files), and how it is written out."""
import fcntl
import hashlib
import json
import multiprocessing
import sys
from pathlib import Path
from xml.sax.saxutils import quoteattr

CONTENT = Path(__file__).resolve().parent.parent


class ContentError(Exception):
    """A fault in a feature file."""


def origin():
    """The place in a feature file that is being run, as 'shop.py:12'."""
    frame = sys._getframe()
    while frame:
        path = Path(frame.f_code.co_filename).resolve()
        if path.parent == CONTENT and frame.f_code.co_name == "<module>":
            return f"{path.name}:{frame.f_lineno}"
        frame = frame.f_back
    return "kit"


def digest(*values):
    return hashlib.sha1(repr(values).encode()).hexdigest()


class Registry(dict):
    """Values by key, where a key that is defined twice is refused."""

    def __init__(self, what):
        super().__init__()
        self.what = what
        self.origins = {}

    def define(self, key, value):
        if key in self:
            raise ContentError(f"{self.what} {key} is defined twice: {self.origins[key]} and {origin()}")
        self[key] = value
        self.origins[key] = origin()


class Recipe:
    """A file that is slow to make. It is made again only when its key changes."""

    key = ""

    def make(self, path):
        raise NotImplementedError


FILES = Registry("file")  # each a str, a Recipe, or a function that gives the str once all is declared
TEXTS = Registry("text")
TAGS = Registry("layout")  # {tag's name: number} by layout name


def file(path, content):
    FILES.define(path, content)


def texts(by_number):
    """Localized texts. Their printf conversions must fit what the client passes."""
    for number, text in by_number.items():
        TEXTS.define(number, text)


def _text_file():
    lines = [f'  <String ID="{number}" Text={quoteattr(text)}/>\n' for number, text in sorted(TEXTS.items())]
    return f'<?xml version="1.0" encoding="utf-8"?>\n<Strings>\n{"".join(lines)}</Strings>\n'


file("l10n/zh_cn.xml", _text_file)


class Table:
    """A CSV table. `columns` names every column in order, '-' for one that the client does not read.

    Rows are keyed by their first cell, which must be new unless `unique` is off; tables that share
    a range of ids pass the same `ids` registry. A cell that is left out takes its default, or 0.
    """

    def __init__(self, path, columns, *, unique=True, ids=None, **defaults):
        self.path = path
        self.columns = columns.split()
        self.defaults = defaults
        self.rows = []
        self._ids = ids if ids is not None else Registry(f"{path}: row") if unique else None
        file(path, self._text)

    def add(self, *cells, **named):
        """Adds a row, from cells in the order of the named columns and cells by name."""
        names = [column for column in self.columns if column != "-"]
        unknown = set(named) - set(names)
        if unknown or len(cells) > len(names):
            raise ContentError(f"{origin()}: {self.path} has no column {unknown or len(cells)}")
        row = dict.fromkeys(names, 0) | self.defaults | dict(zip(names, cells)) | named
        if self._ids is not None:
            self._ids.define(row[names[0]], row)
        self.rows.append(row)
        return row

    def extend(self, rows):
        for cells in rows:
            self.add(*cells)

    def _cell(self, value):
        if isinstance(value, (list, tuple)):
            value = f"[{','.join(map(str, value))}]"
        text = str(int(value) if isinstance(value, bool) else value)
        if '"' in text or "\n" in text:
            raise ContentError(f"{self.path}: a cell can hold no double quote and no line break: {text}")
        return f'"{text}"' if "," in text else text

    def _text(self):
        rows = [self.columns] + [[self._cell(row.get(name, 0)) for name in self.columns] for row in self.rows]
        return "".join(",".join(cells) + "\r\n" for cells in rows)


def _write_if_changed(path, text):
    data = text.encode()
    if not path.exists() or path.read_bytes() != data:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)


def _make(job):
    name, path = job
    path.parent.mkdir(parents=True, exist_ok=True)
    FILES[name].make(path)


def write(folder):
    """Brings the folder up to date, making only what has changed and removing what is no longer declared."""
    folder.mkdir(parents=True, exist_ok=True)
    # Layouts declare their theme pictures as they are arranged, so texts come before recipes.
    for name, content in list(FILES.items()):
        FILES[name] = content() if callable(content) else content
    keys = {name: content.key for name, content in FILES.items() if isinstance(content, Recipe)}

    with open(folder.with_suffix(".json"), "a+") as record:
        fcntl.flock(record, fcntl.LOCK_EX)
        record.seek(0)
        made = json.loads(record.read() or "{}")
        for path in folder.rglob("*"):
            if path.is_file() and path.relative_to(folder).as_posix() not in FILES:
                path.unlink()
        for name, content in FILES.items():
            if name not in keys:
                _write_if_changed(folder / name, content)
        jobs = [(name, folder / name) for name in keys if made.get(name) != keys[name] or not (folder / name).exists()]
        if jobs:
            with multiprocessing.get_context("fork").Pool() as pool:
                pool.map(_make, jobs, chunksize=4)
        record.truncate(0)
        json.dump(keys, record)


def write_tag_headers(folder, features):
    """For each feature, a header in which `tags::hero_state::kConfirm` is that layout's tag."""
    for feature in features:
        lines = [f"// Generated from sandbox/content/{feature}.py.", "#pragma once"]
        for layout, tags in TAGS.items():
            if TAGS.origins[layout].startswith(f"{feature}.py:"):
                space = "register_" if layout == "register" else layout.lower()  # A word of C++.
                lines += ["", f"namespace tags::{space} {{"]
                for name, number in tags.items():
                    words = "".join(word[:1].upper() + word[1:] for word in name.split("_"))
                    lines.append(f"inline constexpr int k{words} = {number};")
                lines.append("}")
        _write_if_changed(folder / f"{feature}.h", "\n".join(lines) + "\n")
