#!/usr/bin/env python3
"""Holds DESIGN.md to the build: its folder table and its layer picture against the libraries that
cmake defines and what each of them links.

Usage: design_agrees.py DESIGN.md link_graph.tsv source_dir

The folder table has one row per top-level folder with a CMakeLists.txt; its library column names
every library defined under that folder, and its "links" column names (in backticks) exactly the
folders whose libraries those libraries link. The layer picture puts every folder with a library on
the line of its layer: layer 0 links no folder of ours, and every other folder sits one above the
highest folder it links. A failure names what disagrees.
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


def main():
    design_path, graph_path, source = sys.argv[1:4]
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

    for error in errors:
        print("FAIL:", error, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
