"""Generates the sample pack from the feature files beside this one."""
import argparse
import importlib
import sys
from pathlib import Path

from kit import pack


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the package folder to fill")
    parser.add_argument("--tags", type=Path, help="where to write the headers that name the layouts' tags")
    arguments = parser.parse_args()

    features = sorted(path.stem for path in Path(__file__).parent.glob("[a-z]*.py"))
    try:
        for feature in features:
            importlib.import_module(feature)
        pack.write(arguments.out)
        if arguments.tags:
            pack.write_tag_headers(arguments.tags, features)
    except pack.ContentError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
