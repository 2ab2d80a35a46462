# Unpacks the pictures of differences from a shipped bundle, which are small, into SEEDS.
file(ARCHIVE_EXTRACT INPUT ${BUNDLE} DESTINATION ${SEEDS} PATTERNS "*_*.png")
