#pragma once
// Writes a typed tree as SQLite or PostgreSQL SQL with Oracle's meaning (one
// function per node kind). Bind parameters become ?N (SQLite) or $N
// (PostgreSQL), N being the 1-based index the typer gave them. Throws
// TranslationError for what the engine cannot express.

#include <string>

#include "platform/db/oracle/Ast.h"

namespace zumar::oracle {

std::string EmitStatement(const Statement& statement, std::string_view text,
                          Target target = Target::SQLite);
std::string EmitExpression(const Expr& expr, std::string_view text, Target target = Target::SQLite);

}  // namespace zumar::oracle
