#pragma once
// Writes a typed tree as SQLite SQL with Oracle's meaning (one function per
// node kind). Bind parameters become ?N, N being the 1-based index the typer
// gave them. Throws TranslationError for what SQLite cannot express.

#include <string>

#include "platform/db/oracle/Ast.h"

namespace zumar::oracle {

std::string EmitStatement(const Statement& statement, std::string_view text);
std::string EmitExpression(const Expr& expr, std::string_view text);

}  // namespace zumar::oracle
