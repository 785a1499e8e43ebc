"""What a feature file is written with; see ../README.md."""
from kit.pack import ContentError, Registry, Table, file, texts
