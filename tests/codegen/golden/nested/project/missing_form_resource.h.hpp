// kept as it is
