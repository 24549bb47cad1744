#!/usr/bin/env python3
"""Holds DESIGN.md to the build: its folder table and its layer picture against the libraries that
cmake defines and what each of them links.

Usage: design_agrees.py DESIGN.md link_graph.tsv source_dir [program_graph.tsv]

The folder table has one row per top-level folder with a CMakeLists.txt; its library column names
every library defined under that folder, and its "links" column names (in backticks) exactly the
folders whose libraries those libraries link. The layer picture puts every folder with a library on
the line of its layer: layer 0 links no folder of ours, and every other folder sits one above the
highest folder it links. The sources keep to the same graph: a file includes headers only of its own
folder and of the folders its folder's libraries reach through what they link; a test beside a folder
(`<folder>/tests/`) may include the tests' own support (`tests/support/`) and what it reaches as well.
A failure names what disagrees.
"""
import os
import re
import sys


def read_graph(path):
    """library -> (folder, set of linked names), from the build's own targets."""
    libraries = {}
    with open(path, encoding="utf-8") as file:
        for line in file:
            name, folder, links = line.rstrip("\n").split("\t")
            # $<TARGET_NAME_IF_EXISTS:x>, $<LINK_ONLY:x> and the like still name x.
            names = set()
            for item in filter(None, links.split(";")):
                inner = re.fullmatch(r"\$<[A-Z_]+:([^>]+)>", item)
                names.add(inner.group(1) if inner else item)
            libraries[name] = (folder.split("/")[0], names)
    return libraries


def folder_links(libraries):
    """folder -> the other folders whose libraries its libraries link."""
    links = {}
    for folder, names in libraries.values():
        links.setdefault(folder, set())
        for name in names:
            if name in libraries and libraries[name][0] != folder:
                links[folder].add(libraries[name][0])
    return links


def table_rows(design):
    """The folder table: folder -> (library cell, links cell)."""
    rows = {}
    section = re.search(r"^## Folders\n(.*?)(?=^## )", design, re.M | re.S)
    if not section:
        raise SystemExit("DESIGN.md has no '## Folders' section")
    lines = [line for line in section.group(1).splitlines() if line.startswith("|")]
    header = [cell.strip() for cell in lines[0].strip("|").split("|")]
    if header != ["folder", "library", "owns", "links"]:
        raise SystemExit(f"DESIGN.md's folder table has the columns {header}")
    for line in lines[2:]:
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        folder = re.fullmatch(r"`([a-z0-9_]+)/`", cells[0])
        if not folder:
            raise SystemExit(f"DESIGN.md: a folder row does not start with `folder/`: {line}")
        rows[folder.group(1)] = (cells[1], cells[3])
    return rows


def picture_layers(design):
    """The layer picture: folder -> layer, the top line being the highest layer."""
    section = re.search(r"^## Layers\n.*?^```\n(.*?)^```", design, re.M | re.S)
    if not section:
        raise SystemExit("DESIGN.md has no '## Layers' section with a picture")
    layers = {}
    for line in section.group(1).splitlines():
        match = re.fullmatch(r"\s*(\d+)\s+(.*)", line)
        if not match:
            continue
        for folder in re.findall(r"[a-z0-9_]+", match.group(2)):
            if folder in layers:
                raise SystemExit(f"DESIGN.md's picture shows {folder} twice")
            layers[folder] = int(match.group(1))
    return layers


def reach(libraries, names, home):
    """The folders a target in `home` linking `names` may include: its own, and the folders of every
    library it reaches through what it links."""
    folders, seen, todo = {home}, set(), [n for n in names if n in libraries]
    while todo:
        name = todo.pop()
        if name in seen:
            continue
        seen.add(name)
        folder, linked = libraries[name]
        folders.add(folder)
        todo += [n for n in linked if n in libraries]
    return folders


INCLUDE = re.compile(r'^\s*#\s*include\s*"([a-z0-9_]+)/[^"]*"', re.M)


def include_errors(source, libraries, programs_path):
    """Every #include "folder/..." that reaches a folder its target does not link: a library's sources
    by the folder's libraries, a program's or test's by what it links; a header of a folder's tests
    that no test lists, by the folder's libraries and the tests' support."""
    folders = {folder for folder, _ in libraries.values()}
    by_folder = {folder: [name for name, (home, _) in libraries.items() if home == folder] for folder in folders}
    programs = {}
    if programs_path:
        with open(programs_path, encoding="utf-8") as file:
            for line in file:
                name, folder, links, sources = line.rstrip("\n").split("\t")
                home = folder.split("/")[0]
                permitted = reach(libraries, links.split(";"), home) | reach(libraries, by_folder.get(home, []), home)
                if "tests" in folder.split("/"):
                    permitted.add("tests")  # the tests' header-only support (a scripted random source)
                for item in filter(None, sources.split(";")):
                    path = os.path.normpath(os.path.join(source, folder, item))
                    programs.setdefault(path, set()).update(permitted)
    errors = []
    for top in sorted(os.listdir(source)):
        if top == "build" or top.startswith(".") or not os.path.isdir(os.path.join(source, top)):
            continue
        for root, dirs, files in os.walk(os.path.join(source, top)):
            dirs.sort()
            relative = os.path.relpath(root, source).split(os.sep)
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.normpath(os.path.join(root, name))
                if path in programs:
                    mine = programs[path]
                elif top in folders:
                    mine = reach(libraries, by_folder[top], top)
                    if len(relative) > 1 and relative[1] == "tests":
                        mine |= reach(libraries, by_folder.get("tests", []), "tests")
                else:
                    continue
                with open(path, encoding="utf-8") as file:
                    text = file.read()
                for match in INCLUDE.finditer(text):
                    included = match.group(1)
                    if included in folders and included not in mine:
                        line = text.count("\n", 0, match.start()) + 1
                        errors.append(f"{os.path.relpath(path, source)}:{line} includes {included}/, "
                                      f"which it does not link")
    return errors


def main():
    design_path, graph_path, source = sys.argv[1:4]
    programs_path = sys.argv[4] if len(sys.argv) > 4 else None
    with open(design_path, encoding="utf-8") as file:
        design = file.read()
    libraries = read_graph(graph_path)
    links = folder_links(libraries)
    errors = []

    rows = table_rows(design)
    cmake_folders = {entry for entry in os.listdir(source)
                     if os.path.isfile(os.path.join(source, entry, "CMakeLists.txt"))}
    for folder in sorted(cmake_folders - rows.keys()):
        errors.append(f"the folder {folder}/ is built but has no row in DESIGN.md's table")
    for folder in sorted(rows.keys() - cmake_folders):
        errors.append(f"DESIGN.md's table has a row for {folder}/, which the build does not read")

    for folder, (library_cell, links_cell) in sorted(rows.items()):
        named = set(re.findall(r"`(varnok_[a-z0-9_]+)`", library_cell))
        defined = {name for name, (home, _) in libraries.items() if home == folder}
        if named != defined:
            errors.append(f"{folder}/: DESIGN.md names the libraries {sorted(named)}, "
                          f"the build defines {sorted(defined)}")
        written = set(re.findall(r"`([a-z0-9_]+)`", links_cell))
        linked = links.get(folder, set())
        if written != linked:
            errors.append(f"{folder}/: DESIGN.md says it links {sorted(written)}, "
                          f"its libraries link {sorted(linked)}")

    # Each folder's layer follows from what it links: one above the highest of them.
    layer = {}

    def height(folder, path=()):
        if folder in path:
            raise SystemExit(f"the folders link round in a cycle: {' -> '.join(path + (folder,))}")
        if folder not in layer:
            layer[folder] = 1 + max((height(other, path + (folder,)) for other in links[folder]),
                                    default=-1)
        return layer[folder]

    for folder in links:
        height(folder)
    drawn = picture_layers(design)
    for folder in sorted(layer.keys() | drawn.keys()):
        if drawn.get(folder) != layer.get(folder):
            errors.append(f"DESIGN.md's picture puts {folder} on layer {drawn.get(folder)}, "
                          f"what it links puts it on layer {layer.get(folder)}")

    errors += include_errors(source, libraries, programs_path)

    for error in errors:
        print("FAIL:", error, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
