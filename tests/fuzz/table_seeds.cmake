# Writes the localisation table TABLE into SEEDS whole, and cut to its first rows, which are quicker
# to change.
file(READ ${TABLE} table)
file(WRITE ${SEEDS}/whole.csv "${table}")
string(REGEX MATCH "^[^\n]*\n[^\n]*\n[^\n]*\n" head "${table}")
file(WRITE ${SEEDS}/head.csv "${head}")
