"""What the table, the board and the lobby are drawn with: SVG shapes, lettering and the casino's emblems."""
