# Writes OUTPUT, a C++ source defining `extern const char SYMBOL[]` with the text of INPUT.
file(READ ${INPUT} text)
file(WRITE ${OUTPUT} "// Generated from ${INPUT}; edit that file instead.\nnamespace zumar::erp::sql {\nextern const char ${SYMBOL}[] = R\"zumar_sql(${text})zumar_sql\";\n}\n")
