"""Brushes that several scenes share. Each takes the canvas first, then where to paint."""
