"""The drawing kit that all the generators share. It generates nothing itself."""
