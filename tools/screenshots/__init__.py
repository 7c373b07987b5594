"""What scripts/screenshots is made of: a studio that runs the game, tours of it, and sheets of pictures."""
