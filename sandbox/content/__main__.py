"""Generates the sample pack."""
