"""Astrolume's picture generator: photographs from the installed data packages,
and renders driven by each record's facts for everything else."""
