"""The one kind of failure that the asset build reports."""


class AssetError(Exception):
    """A fault in a source or a missing tool. The message begins with the file at fault."""
