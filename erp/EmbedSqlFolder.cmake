# Writes OUTPUT, a C++ source defining `extern const EmbeddedSql SYMBOL[]`: the
# name and text of every .sql file of FOLDER, in name order, ended by a
# {nullptr, nullptr} entry.
file(GLOB files RELATIVE ${FOLDER} ${FOLDER}/*.sql)
list(SORT files)
set(body "// Generated from ${FOLDER}; edit the files there instead.\n")
string(APPEND body "#include \"erp/EmbeddedSql.h\"\nnamespace zumar::erp::sql {\n")
string(APPEND body "extern const EmbeddedSql ${SYMBOL}[] = {\n")
foreach(name IN LISTS files)
  file(READ ${FOLDER}/${name} text)
  string(APPEND body "    {\"${name}\", R\"zumar_sql(${text})zumar_sql\"},\n")
endforeach()
string(APPEND body "    {nullptr, nullptr}};\n}\n")
file(WRITE ${OUTPUT} "${body}")
