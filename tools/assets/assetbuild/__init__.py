"""The steps of the asset build: sources, catalogue, references, converters and output."""
