#!/usr/bin/env python3
"""Writes the game's two CSV text tables from the translators' sources in this folder.

    python3 tools/texts/make_tables.py           write assets/csv/expp.csv and localgameplay.csv
    python3 tools/texts/make_tables.py --check   verify the sources and that the checked-in CSVs
                                                 are exactly what the sources give

The source format is described at the top of expp.txt and in README.md.
Standard library only; the output depends on nothing but the sources.
"""

import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[1]
CSV_DIR = ROOT / "assets" / "csv"

# Column keys in the order the game's language numbers 1..30 use them.
LANGUAGES = [
    "en", "ja", "ko", "ar", "cs", "da", "de", "el", "es", "fi",
    "fr", "he", "hi", "hr", "hu", "id", "it", "nl", "no", "pl",
    "pt", "ro", "ru", "sk", "sv", "th", "tr", "vi", "zh-rcn", "zh-rtw",
]

TABLES = ["expp", "localgameplay"]

# Rows the game's fillings read; each must be present and complete.
FILLED_ROWS = {
    "expp": [155, 11, 5, 12, 13, 14, 30, 39, 40, 16, 15, 41, 46, 47, 49, 156, 157, 158],
    "localgameplay": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 35, 86, 87, 88],
}
MIN_ROWS = {"expp": 159, "localgameplay": 89}

# The language buttons: row FIRST + n - 1 names language n, in its own script, in every column.
LANGUAGE_BUTTON_TABLE = "expp"
LANGUAGE_BUTTON_FIRST_ROW = 120
LANGUAGE_NAME_KEY = "language_name"

# U+200B ZERO WIDTH SPACE: where a Japanese or Chinese line may break, between two phrases.
BREAK_MARK = "\u200b"

GAME_NAME = "Ringfall"
FILLER = "unused"

# The game's CSV reader: a comma outside quotes splits cells, quotes at both ends and every
# backslash are dropped, and a cell that reads as a number becomes a number.
SPLIT_RE = re.compile(r',(?=(?:[^"]*"[^"]*")*(?![^"]*"))')
INT_RE = re.compile(r"\s*[+-]?\d+\s*")
FLOAT_RE = re.compile(r"\s*[+-]?(\d[\d,.]*)?(\.\d+)?([eE][+-]?\d+)?\s*")
NUMBER_WORDS = {"inf", "infinity", "nan", "∞", "+∞", "-∞"}


class SourceError(Exception):
    pass


class Entry:
    def __init__(self, table, row, key, where):
        self.table = table
        self.row = row
        self.key = key
        self.where = where
        self.note = ""
        self.texts = {}
        self.same = None
        self.all = None


def parse_source(table):
    """Reads tools/texts/<table>.txt into (declared row count, entries by row)."""
    path = HERE / f"{table}.txt"
    text = path.read_text(encoding="utf-8")
    if text.startswith("\ufeff"):
        raise SourceError(f"{path.name}: starts with a byte-order mark")
    rows = None
    entries = {}
    keys = set()
    current = None
    for number, line in enumerate(text.split("\n"), start=1):
        where = f"{path.name}:{number}"
        line = line.rstrip("\r")
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        header = re.fullmatch(r"\[(\d+)\]\s+([a-z][a-z0-9_]*)", line)
        if header:
            row, key = int(header.group(1)), header.group(2)
            if row in entries:
                raise SourceError(f"{where}: row {row} is defined twice")
            if key in keys:
                raise SourceError(f"{where}: key {key} is used twice")
            keys.add(key)
            current = Entry(table, row, key, where)
            entries[row] = current
            continue
        field = re.fullmatch(r"([a-z][a-z-]*):(?: (.*))?", line)
        if not field:
            raise SourceError(f"{where}: cannot read this line")
        name, value = field.group(1), field.group(2) or ""
        if name == "rows" and current is None:
            rows = int(value)
            continue
        if name == "table" and current is None:
            if value != table:
                raise SourceError(f"{where}: file names table {value!r}, expected {table!r}")
            continue
        if current is None:
            raise SourceError(f"{where}: {name} before the first [row] key line")
        if name == "note":
            current.note = value
        elif name == "same":
            current.same = value
        elif name == "all":
            current.all = value
        elif name in LANGUAGES:
            if name in current.texts:
                raise SourceError(f"{where}: {name} given twice for {current.key}")
            current.texts[name] = value
        else:
            raise SourceError(f"{where}: unknown field {name!r}")
    if rows is None:
        raise SourceError(f"{path.name}: no 'rows:' line")
    if rows < MIN_ROWS[table]:
        raise SourceError(f"{path.name}: rows {rows} is below the {MIN_ROWS[table]} the game reads")
    for row, entry in entries.items():
        if row >= rows:
            raise SourceError(f"{entry.where}: row {row} is beyond rows {rows}")
        if not entry.note:
            raise SourceError(f"{entry.where}: {entry.key} has no note")
        ways = sum([bool(entry.texts), entry.same is not None, entry.all is not None])
        if ways != 1:
            raise SourceError(f"{entry.where}: {entry.key} needs exactly one of translations, same: or all:")
    return rows, entries


def load_sources():
    sources = {table: parse_source(table) for table in TABLES}
    by_key = {}
    for table, (_, entries) in sources.items():
        for entry in entries.values():
            by_key[f"{table}.{entry.key}"] = entry
    return sources, by_key


def resolve(entry, by_key, seen=()):
    """The 30 texts of an entry, following same: references."""
    if entry.same is not None:
        name = entry.same if "." in entry.same else f"{entry.table}.{entry.same}"
        if name in seen:
            raise SourceError(f"{entry.where}: same: references go round in a circle")
        target = by_key.get(name)
        if target is None:
            raise SourceError(f"{entry.where}: same: {entry.same} names no entry")
        return resolve(target, by_key, seen + (name,))
    if entry.all is not None:
        return {code: entry.all for code in LANGUAGES}
    missing = [code for code in LANGUAGES if not entry.texts.get(code)]
    if missing:
        raise SourceError(f"{entry.where}: {entry.key} (row {entry.row}) has no translation for {', '.join(missing)}")
    return dict(entry.texts)


def cell_problem(text):
    """Why a text cannot go into a cell unchanged, or None."""
    if not text:
        return "is empty"
    if any(ch in text for ch in "\r\n\u2028\u2029\x85"):
        return "holds a line break"
    if '"' in text:
        return "holds a double quote"
    if "\\" in text:
        return "holds a backslash"
    if text != text.strip():
        return "begins or ends with white space"
    if any(ord(ch) < 32 or ch in "\u200e\u200f\u202a\u202b\u202c\u202d\u202e\ufeff" for ch in text):
        return "holds a control or direction mark"
    if reads_as_number(text):
        return "would be read as a number"
    if BREAK_MARK in (text[0], text[-1]) or re.search(f"[ \u3000{BREAK_MARK}]{BREAK_MARK}|{BREAK_MARK}[ \u3000]", text):
        return "has a break mark at an edge, beside a space or beside another mark"
    return None


def reads_as_number(text):
    if INT_RE.fullmatch(text):
        return True
    stripped = text.strip()
    if stripped.lower().lstrip("+-") in NUMBER_WORDS:
        return True
    match = FLOAT_RE.fullmatch(text)
    return bool(match) and any(ch.isdigit() for ch in text)


def table_rows(table, sources, by_key):
    """The data rows of a table: a list of 30 texts per row number."""
    rows, entries = sources[table]
    for row in FILLED_ROWS[table]:
        if row not in entries:
            raise SourceError(f"{table}.txt: row {row} is read by the game and has no entry")
    lines = []
    for row in range(rows):
        entry = entries.get(row)
        if entry is None:
            lines.append([FILLER] + [""] * (len(LANGUAGES) - 1))
            continue
        texts = resolve(entry, by_key)
        for code in LANGUAGES:
            problem = cell_problem(texts[code])
            if problem:
                raise SourceError(f"{entry.where}: {entry.key} {code} {problem}: {texts[code]!r}")
        lines.append([texts[code] for code in LANGUAGES])
    return lines


def csv_cell(text):
    return f'"{text}"' if "," in text else text


def render(lines):
    out = [",".join(LANGUAGES)]
    out.extend(",".join(csv_cell(text) for text in line) for line in lines)
    return "\n".join(out) + "\n"


def read_like_the_game(text):
    """The game's reader, for the check: header cells and a list of row maps."""
    lines = re.split(r"\r\n|\n\r|\n|\r", text)
    if len(lines) < 2:
        return [], []
    header = SPLIT_RE.split(lines[0])
    table = []
    for line in lines[1:]:
        cells = SPLIT_RE.split(line)
        if cells[0] == "":
            continue
        row = {}
        for name, cell in zip(header, cells):
            row[name] = cell.lstrip('"').rstrip('"').replace("\\", "")
        table.append(row)
    return header, table


def check_consistency(sources, by_key, built):
    problems = []
    expp_rows = built["expp"]
    for index, code in enumerate(LANGUAGES):
        if GAME_NAME not in expp_rows[155][index]:
            problems.append(f"expp row 155 {code} does not hold the name {GAME_NAME}")
    _, entries = sources[LANGUAGE_BUTTON_TABLE]
    names = next((e for e in entries.values() if e.key == LANGUAGE_NAME_KEY), None)
    if names is None:
        problems.append(f"{LANGUAGE_BUTTON_TABLE}.txt has no {LANGUAGE_NAME_KEY} entry")
    else:
        own = resolve(names, by_key)
        for n, code in enumerate(LANGUAGES):
            row = built[LANGUAGE_BUTTON_TABLE][LANGUAGE_BUTTON_FIRST_ROW + n]
            if set(row) != {own[code]}:
                problems.append(
                    f"{LANGUAGE_BUTTON_TABLE} row {LANGUAGE_BUTTON_FIRST_ROW + n} should hold {own[code]!r} in every column"
                )
    return problems


def check(sources, by_key, built):
    problems = check_consistency(sources, by_key, built)
    for table in TABLES:
        path = CSV_DIR / f"{table}.csv"
        expected = render(built[table])
        if not path.exists():
            problems.append(f"{path.relative_to(ROOT)} is missing")
            continue
        data = path.read_bytes()
        if data.startswith(b"\xef\xbb\xbf"):
            problems.append(f"{path.name} starts with a byte-order mark")
        if b"\r" in data:
            problems.append(f"{path.name} holds a carriage return")
        try:
            actual = data.decode("utf-8")
        except UnicodeDecodeError as error:
            problems.append(f"{path.name} is not UTF-8: {error}")
            continue
        if actual != expected:
            problems.append(f"{path.name} differs from what the sources give: run make_tables.py")
            continue
        header, rows = read_like_the_game(actual)
        if header != LANGUAGES:
            problems.append(f"{path.name}: header is {header}")
        rows_declared, entries = sources[table]
        if len(rows) != rows_declared or len(rows) < MIN_ROWS[table]:
            problems.append(f"{path.name}: the reader finds {len(rows)} rows, expected {rows_declared}")
            continue
        for row_number, entry in entries.items():
            texts = resolve(entry, by_key)
            for code in LANGUAGES:
                cell = rows[row_number].get(code)
                if cell != texts[code]:
                    problems.append(f"{path.name} row {row_number} {code}: the reader gets {cell!r}")
                elif cell_problem(cell):
                    problems.append(f"{path.name} row {row_number} {code}: {cell_problem(cell)}")
        for row_number in FILLED_ROWS[table]:
            missing = [code for code in LANGUAGES if not rows[row_number].get(code)]
            if missing:
                problems.append(f"{path.name} row {row_number} is empty for {', '.join(missing)}")
    return problems


def main(argv):
    checking = argv[1:] == ["--check"]
    if argv[1:] and not checking:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    try:
        sources, by_key = load_sources()
        built = {table: table_rows(table, sources, by_key) for table in TABLES}
    except SourceError as error:
        print(f"make_tables: {error}", file=sys.stderr)
        return 1
    if checking:
        problems = check(sources, by_key, built)
        for problem in problems:
            print(f"make_tables: {problem}", file=sys.stderr)
        if problems:
            return 1
        used = sum(len(entries) for _, entries in sources.values())
        print(f"make_tables: both tables check out ({used} used rows, {len(LANGUAGES)} languages)")
        return 0
    problems = check_consistency(sources, by_key, built)
    for problem in problems:
        print(f"make_tables: {problem}", file=sys.stderr)
    if problems:
        return 1
    CSV_DIR.mkdir(parents=True, exist_ok=True)
    for table in TABLES:
        (CSV_DIR / f"{table}.csv").write_bytes(render(built[table]).encode("utf-8"))
        print(f"make_tables: wrote {(CSV_DIR / f'{table}.csv').relative_to(ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
