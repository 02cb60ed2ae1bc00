#pragma once

#include <optional>
#include <string>

#include "platform/base/TDateTime.h"
#include "platform/base/Variant.h"

// The checks a cost line of a payable title passes before it is stored, one
// routine per check, each over the line as a small value. The user is the
// connected database user, matched against the employees' user names; "the
// user's cost objects" are the active cost objects linked to that employee.
//
// Each routine reads the database named "Data_Base" and returns the refusal
// it would show (its text and kind) or nothing; none shows anything or
// throws on a refusal. Database failures propagate as EDatabaseError.

namespace zumar::custos {

enum class Tipo { Aviso, Erro, Informacao };

struct Recusa {
  std::string mensagem;
  Tipo tipo;
  bool operator==(const Recusa&) const = default;
};

// The line and what decides its checks.
struct Linha {
  int unificado = 0;       // the unified chart of accounts setting (0: commitments)
  int objetosDaConta = 0;  // cost objects linked to the commitment's account
  Variant empenho;         // CODIGO_EMPENHO (an account's CONTA when unified)
  Variant objeto;          // CODIGO_OBJETO_CUSTO, may be null
  Variant empresa;         // the title's company
  bool Unificado() const { return unificado != 0; }
  bool VariosObjetos() const { return objetosDaConta > 1; }
};

// The title, for the minimum term.
struct Titulo {
  Variant empresa, local, fornecedor;
  std::string numero;
  std::optional<TDateTime> emissao, vencimento;
};

// The commitment may be used by the user (unified: with several objects only).
std::optional<Recusa> EmpenhoDoUsuario(const Linha& l);
// The line's cost object, when any, is the user's and belongs to the commitment.
std::optional<Recusa> ObjetoDoUsuario(const Linha& l);
// The commitment fits the cost object; without a cost object this fails
// unless the chart is unified.
std::optional<Recusa> EmpenhoDoObjeto(const Linha& l);
// The line's cost object, when any, is the user's and linked to the commitment.
std::optional<Recusa> ObjetoDoEmpenho(const Linha& l);
// The commitment belongs to an expense or non-operating group.
std::optional<Recusa> GrupoDoEmpenho(const Linha& l);
// The days from issue to due reach the minimum of the billing place (or of
// the commitment under the company's parameters), unless released for the
// title and user.
std::optional<Recusa> PrazoMinimo(const Linha& l, const Titulo& t, const std::string& usuario);

// The unified chart's account check: the refusal, or whether the line's cost
// object is to be cleared (the account asks for none).
struct ContaContabil {
  std::optional<Recusa> recusa;
  bool limpaObjeto = false;
};
ContaContabil ContaDoObjeto(const Linha& l);

// What leaving the line's edits asks: the cost object is an active object of
// the user, of the commitment's account (unified = 1, several objects) or of
// the commitment in the title's company (otherwise); the commitment is an
// active financial leaf account of an expense or non-operating group
// (unified) or an active financial commitment of such a group linked in the
// company to a cost object of the user.
bool ObjetoPermitido(const Linha& l);
bool EmpenhoPermitido(const Linha& l);

// A title made from an entry invoice whose cost is kept by the invoice since
// the cost system started: its lines are changed only through the invoice.
bool CustoDaNotaEntrada(const Variant& notaEntrada, const std::string& origemTitulo);
extern const char* const kCustoDaNota;

}  // namespace zumar::custos
