"""The extension loaded into Python's sqlite3 module, for the scripts here
that test it through that module (python_messages.py, python_time_values.py)."""
import sqlite3


def connect(extension):
    """An in-memory database with the extension loaded, or None (having
    printed why, as a skipped test says) where this Python's sqlite3
    module cannot load extensions."""
    connection = sqlite3.connect(":memory:")
    if not hasattr(connection, "enable_load_extension"):
        print("SKIPPED: this Python's sqlite3 module cannot load extensions")
        return None
    connection.enable_load_extension(True)
    connection.load_extension(extension)
    return connection
