/*
 * Decides whether a cost line of a payable title may stand, chiefly by asking the database whether
 * a matching row exists. Shared SQL fragments for the user's cost objects and the commitment's
 * accounts are joined into longer statements at program start, and the routines bind the line's
 * values to them. Two schemes run side by side: the line's empenho is either a commitment looked
 * up in EMPENHO_CONTA, or the CONTA of an account in the unified chart. The routines share no
 * changing state and can be called separately.
 */
#include "finance/payables/RegrasCusto.h"

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/U_ZUMAR.h"
#include "platform/base/Strings.h"
#include "platform/db/TQuery.h"

namespace zumar::custos {

namespace {

using Valores = std::vector<std::pair<const char*, Variant>>;

// The user's active cost objects.
constexpr const char* kObjetosDoUsuario =
    "SELECT OC.CODIGO_OBJETO_CUSTO FROM ZUMAR_GER.OBJETO_CUSTO OC,\n"
    "       ZUMAR_GER.OBJETO_CUSTO_FUNCIONARIO OF, ZUMAR_RH.FUNCIONARIO F\n"
    " WHERE OF.CODIGO_OBJETO_CUSTO = OC.CODIGO_OBJETO_CUSTO AND OC.ATIVO = 1\n"
    "   AND F.CODIGO_FUNCIONARIO = OF.CODIGO_FUNCIONARIO AND F.USERNAME = USER";

// The accounts whose CONTA is the commitment, in the company or a company of
// which it is a branch.
constexpr const char* kContasDoEmpenho =
    "SELECT CC.CODIGO_CONTA_CONTABIL FROM ZUMAR_FIS.CONTA_CONTABIL CC\n"
    " WHERE CC.CONTA = TO_CHAR(:empenho)\n"
    "   AND (CC.CODIGO_EMPRESA = :empresa OR CC.CODIGO_EMPRESA IN\n"
    "        (SELECT FI.CODIGO_EMPRESA FROM ZUMAR_FIS.FILIAL FI\n"
    "          WHERE FI.CODIGO_EMPRESA_FILIAL = :empresa))";

// Joins the pieces exactly as given, so each fragment must bring its own spaces and line breaks.
// The namespace-level strings built here are initialized in order of definition: one used as a
// piece, as kObjetoNaConta is below, must stay above the string that uses it.
std::string Sql(std::initializer_list<std::string_view> partes) {
  std::string s;
  for (std::string_view p : partes) s += p;
  return s;
}

// Only the presence of a row counts, never its content. Values are bound by name, so the names in
// the list must match the statement's placeholders; :empresa is listed once even where the SQL
// repeats it.
bool Existe(const std::string& sql, const Valores& valores) {
  TQuery q(kDataBase);
  q.SQL.SetText(sql);
  for (const auto& [nome, valor] : valores) q.ParamByName(nome).SetValue(valor);
  q.Open();
  return !q.IsEmpty();
}

// 9, unified: the user's objects taken with the commitment's accounts, each
// object kept when its account links no object or links this one.
const std::string kEmpenhoDoUsuarioUnificado =
    Sql({"SELECT 1 FROM (", kObjetosDoUsuario, ") U, ZUMAR_FIS.CONTA_CONTABIL CC\n",
         " WHERE CC.CONTA = TO_CHAR(:empenho)\n"
         "   AND (NOT EXISTS (SELECT 1 FROM ZUMAR_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
         "                     WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL)\n"
         "        OR EXISTS (SELECT 1 FROM ZUMAR_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
         "                    WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL\n"
         "                      AND CO.CODIGO_OBJETO_CUSTO = U.CODIGO_OBJETO_CUSTO))"});
// This text is also nested inside an EXISTS in kEmpenhoFinanceiro, so its placeholders become part
// of that statement and must be bound there too.
const std::string kEmpenhoDoUsuario =
    Sql({"SELECT 1 FROM ZUMAR_GER.EMPENHO_CONTA EC\n"
         " WHERE EC.CODIGO_EMPENHO = :empenho AND EC.CODIGO_EMPRESA = :empresa\n"
         "   AND EC.CODIGO_OBJETO_CUSTO IN (",
         kObjetosDoUsuario, ")"});

// The cost object linked to one of the commitment's accounts.
const std::string kObjetoNaConta =
    Sql({"SELECT 1 FROM ZUMAR_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
         " WHERE CO.CODIGO_OBJETO_CUSTO = :objeto\n"
         "   AND CO.CODIGO_CONTA_CONTABIL IN (",
         kContasDoEmpenho, ")"});
// The extra AND can be appended because kObjetoNaConta ends inside its WHERE clause. Adding an
// ORDER BY or GROUP BY to that string would break this one.
const std::string kObjetoDoUsuarioNaConta =
    Sql({kObjetoNaConta, "\n   AND CO.CODIGO_OBJETO_CUSTO IN (", kObjetosDoUsuario, ")"});
// Both conditions on the object are needed: the first ties it to the commitment in the company,
// the second to the user's active objects.
const std::string kObjetoDoUsuarioNoEmpenho =
    Sql({"SELECT 1 FROM ZUMAR_GER.EMPENHO_CONTA EC\n"
         " WHERE EC.CODIGO_EMPENHO = :empenho AND EC.CODIGO_EMPRESA = :empresa\n"
         "   AND EC.CODIGO_OBJETO_CUSTO = :objeto\n"
         "   AND EC.CODIGO_OBJETO_CUSTO IN (",
         kObjetosDoUsuario, ")"});

// Looks at the commitment and the object only; neither the user nor the commitment's group is
// tested here.
const std::string kEmpenhoFinanceiroDoObjeto =
    "SELECT 1 FROM ZUMAR_GER.EMPENHO E, ZUMAR_GER.EMPENHO_CONTA EC\n"
    " WHERE E.CODIGO_EMPENHO = :empenho AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
    "   AND EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :empresa\n"
    "   AND EC.CODIGO_OBJETO_CUSTO = :objeto";

// An active financial commitment of an expense or non-operating group, linked
// in the company to a cost object of the user.
const std::string kEmpenhoFinanceiro =
    Sql({"SELECT 1 FROM ZUMAR_GER.EMPENHO E, ZUMAR_GER.GRUPO_EMPENHO G\n"
         " WHERE E.CODIGO_EMPENHO = :empenho AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
         "   AND G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('D', 'I')\n"
         "   AND EXISTS (",
         kEmpenhoDoUsuario, ")"});

// 'D' and 'I' are the types that GrupoDoEmpenho's message calls 'Despesas' and 'Não Operacionais'.
const std::string kGrupoDoEmpenho =
    "SELECT 1 FROM ZUMAR_GER.EMPENHO E, ZUMAR_GER.GRUPO_EMPENHO G\n"
    " WHERE E.CODIGO_EMPENHO = :empenho AND G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
    "   AND G.TIPO IN ('D', 'I')";
// A CONTA can match several accounts, and one of them in an accepted group is enough.
const std::string kGrupoDaConta =
    Sql({"SELECT 1 FROM ZUMAR_FIS.CONTA_CONTABIL C, ZUMAR_GER.GRUPO_EMPENHO G\n"
         " WHERE C.CODIGO_CONTA_CONTABIL IN (",
         kContasDoEmpenho,
         ")\n"
         "   AND G.CODIGO_GRUPO_EMPENHO = C.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('D', 'I')"});

// An active, financial leaf account of an expense or non-operating group.
const std::string kContaFinanceira =
    Sql({"SELECT 1 FROM ZUMAR_FIS.CONTA_CONTABIL C, ZUMAR_GER.GRUPO_EMPENHO G\n"
         " WHERE C.CODIGO_CONTA_CONTABIL IN (",
         kContasDoEmpenho,
         ")\n"
         "   AND C.ATIVA = 1 AND C.FINANCEIRO = 1\n"
         "   AND ZUMAR_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0\n"
         "   AND G.CODIGO_GRUPO_EMPENHO = C.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('D', 'I')"});
// ATIVO is returned rather than filtered on, so that ContaDoObjeto can tell an account with no
// links from one whose links are all inactive. That routine reads the columns by position, so
// their order matters.
const std::string kObjetosLigados =
    Sql({"SELECT /*PRG #1754*/ CO.CODIGO_OBJETO_CUSTO, OC.ATIVO\n"
         "  FROM ZUMAR_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO, ZUMAR_GER.OBJETO_CUSTO OC\n"
         " WHERE OC.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO\n"
         "   AND CO.CODIGO_CONTA_CONTABIL IN (",
         kContasDoEmpenho, ")"});
// MAX makes one account that asks for a cost object outweigh others that don't. With no matching
// account it still returns one row, holding null, which the caller has to test for.
const std::string kPedeObjeto =
    Sql({"SELECT MAX(NVL(C.POSSUI_CENTRO_CUSTO, 0)) FROM ZUMAR_FIS.CONTA_CONTABIL C\n"
         " WHERE C.CODIGO_CONTA_CONTABIL IN (",
         kContasDoEmpenho, ")"});

constexpr const char* kPrazoLocal =
    "SELECT NVL(P.DIAS_MINIMO_VENCIMENTO, 0) FROM ZUMAR_FIN.PARAMETROS P\n"
    " WHERE P.CODIGO_EMPRESA = :local";
// MIN also returns a null row when the commitment has no setting, which PrazoMinimo keeps apart
// from a setting of 0.
constexpr const char* kPrazoEmpenho =
    "SELECT MIN(E.DIAS_MINIMO_VENCIMENTO) FROM ZUMAR_FIN.PARAMETROS_EMPENHO E,\n"
    "       ZUMAR_FIN.PARAMETROS P\n"
    " WHERE P.CODIGO_EMPRESA = :empresa AND E.ID_PARAMETRO = P.ID_PARAMETRO\n"
    "   AND E.CODIGO_EMPENHO = :empenho";

// TRUNC drops the time of day on both sides, so an invoice entered at any hour of the starting day
// already counts.
constexpr const char* kNotaDoCusto =
    "SELECT 1 FROM ZUMAR_MAT.NOTA_ENTRADA N\n"
    " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :nota AND N.ORIGEM = 'M'\n"
    "   AND N.DATA_ENTRADA IS NOT NULL AND TRUNC(N.DATA_ENTRADA) >= TRUNC(:inicio)";

// For statements that use all three placeholders; those without :objeto get their own shorter
// lists.
Valores Vinculo(const Linha& l) {
  return {{"empenho", l.empenho}, {"empresa", l.empresa}, {"objeto", l.objeto}};
}

}  // namespace

// CustoDaNotaEntrada returns only a bool, so its message is exported separately. The header's
// extern declaration gives this const pointer external linkage, which it would otherwise lack.
const char* const kCustoDaNota =
    "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de "
    "Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!";

std::optional<Recusa> EmpenhoDoUsuario(const Linha& l) {
  if (l.Unificado()) {
    // With zero or one object linked to the account, the line passes without a query. The company
    // is not bound because this statement has no placeholder for it.
    if (!l.VariosObjetos() || Existe(kEmpenhoDoUsuarioUnificado, {{"empenho", l.empenho}}))
      return std::nullopt;
    return Recusa{"Conta Contábil Inexistente ou não permitida para o usuário!", Tipo::Aviso};
  }
  if (Existe(kEmpenhoDoUsuario, {{"empenho", l.empenho}, {"empresa", l.empresa}}))
    return std::nullopt;
  return Recusa{"Empenho Inexistente ou não permitido para o usuário!", Tipo::Aviso};
}

std::optional<Recusa> ObjetoDoUsuario(const Linha& l) {
  if (l.objeto.IsNullOrEmpty()) return std::nullopt;
  if (l.Unificado()) {
    // Only setting 1 leads to the query: with unificado = 2 the object is accepted here, while
    // ObjetoDoEmpenho would still look it up.
    if (l.unificado != 1 || !l.VariosObjetos() || Existe(kObjetoDoUsuarioNaConta, Vinculo(l)))
      return std::nullopt;
    return Recusa{
        "Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a "
        "conta, verifique no Plano de Contas Unificado, aba Objeto Custo!",
        Tipo::Aviso};
  }
  if (Existe(kObjetoDoUsuarioNoEmpenho, Vinculo(l))) return std::nullopt;
  return Recusa{"Objeto Custo Inexistente ou não permitido para o usuário!", Tipo::Aviso};
}

std::optional<Recusa> EmpenhoDoObjeto(const Linha& l) {
  if (l.Unificado()) {
    // An account with several objects needs the line to name one of them, so a null object is
    // refused here; with one or none linked, it passes.
    if (!l.VariosObjetos() || (!l.objeto.IsNullOrEmpty() && Existe(kObjetoNaConta, Vinculo(l))))
      return std::nullopt;
    return Recusa{"Conta Contábil não cadastrada ou não permitida para o objeto de custo!",
                  Tipo::Aviso};
  }
  if (!l.objeto.IsNullOrEmpty() && Existe(kEmpenhoFinanceiroDoObjeto, Vinculo(l)))
    return std::nullopt;
  return Recusa{"Empenho não cadastrado ou não permitido para o objeto de custo!", Tipo::Aviso};
}

std::optional<Recusa> ObjetoDoEmpenho(const Linha& l) {
  if (l.objeto.IsNullOrEmpty()) return std::nullopt;
  if (l.Unificado()) {
    // The shortcut for accounts with at most one object holds for setting 1 alone. Another nonzero
    // setting queries even when objetosDaConta is 1.
    if ((l.unificado == 1 && !l.VariosObjetos()) || Existe(kObjetoDoUsuarioNaConta, Vinculo(l)))
      return std::nullopt;
  } else if (Existe(kObjetoDoUsuarioNoEmpenho, Vinculo(l))) {
    return std::nullopt;
  }
  return Recusa{"Objeto Custo não cadastrado ou não permitido para o usuário!", Tipo::Aviso};
}

// Unlike the user checks, a refusal here is of kind Erro, and neither the user nor the cost object
// plays a part.
std::optional<Recusa> GrupoDoEmpenho(const Linha& l) {
  const bool valido = l.Unificado()
                          ? Existe(kGrupoDaConta, {{"empenho", l.empenho}, {"empresa", l.empresa}})
                          : Existe(kGrupoDoEmpenho, {{"empenho", l.empenho}});
  if (valido) return std::nullopt;
  return Recusa{
      "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !",
      Tipo::Erro};
}

// Takes the billing place's minimum first, lets the commitment's own setting replace it, and looks
// for a release only if the term falls short.
std::optional<Recusa> PrazoMinimo(const Linha& l, const Titulo& t, const std::string& usuario) {
  double minimo = 0;
  {
    TQuery q(kDataBase);
    q.SQL.SetText(kPrazoLocal);
    q.ParamByName("local").SetValue(t.local);
    q.Open();
    if (!q.IsEmpty()) minimo = q.Fields(0).AsFloat();
  }
  {
    TQuery q(kDataBase);
    q.SQL.SetText(kPrazoEmpenho);
    q.ParamByName("empresa").SetValue(t.empresa);
    q.ParamByName("empenho").SetValue(l.empenho);
    q.Open();
    // Zero replaces the place's minimum, while null or a negative number leaves it. With 10 for
    // the place, a commitment setting of 0 lifts the requirement, 5 lowers it to 5 and -1 keeps
    // 10.
    if (!q.IsEmpty() && !q.Fields(0).IsNull() && q.Fields(0).AsFloat() >= 0)
      minimo = q.Fields(0).AsFloat();
  }
  // A missing date counts as a term of 0 days, which falls short of any positive minimum. Issue on
  // the 1st and due on the 11th gives 10 days, which meets a minimum of 10.
  const double dias =
      t.emissao && t.vencimento ? DateOf(*t.vencimento).value - DateOf(*t.emissao).value : 0;
  if (minimo <= 0 || dias >= minimo) return std::nullopt;
  // Any nonzero answer waives the minimum. The user name is trimmed and put in upper case before
  // the lookup.
  if (VerificaLiberacaoVencimento(t.numero, UpperCase(Trim(usuario)), t.empresa.AsFloat(),
                                  t.fornecedor.AsFloat(), t.vencimento.value_or(TDateTime())) != 0)
    return std::nullopt;
  // The cast cuts off decimals, so a minimum of 7.5 is shown as 7 although 7.5 was compared.
  return Recusa{"O prazo de vencimento deve ser maior que " +
                    std::to_string(static_cast<long long>(minimo)) + " dias!",
                Tipo::Informacao};
}

// Runs three steps in order: the object against the account's links, whether the account asks for
// an object, and whether the account is usable. Settings other than 1 get an empty result, with no
// refusal and nothing to clear.
ContaContabil ContaDoObjeto(const Linha& l) {
  ContaContabil r;
  if (l.unificado != 1) return r;
  const Valores conta = {{"empenho", l.empenho}, {"empresa", l.empresa}};
  {
    TQuery ligados(kDataBase);
    ligados.SQL.SetText(kObjetosLigados);
    for (const auto& [nome, valor] : conta) ligados.ParamByName(nome).SetValue(valor);
    ligados.Open();
    // An account without links accepts any object, or none.
    if (!ligados.IsEmpty()) {
      bool permitido = false;
      // With object 10 active and 20 inactive linked to the account, a line with 10 passes, while
      // 20, 30 or no object is refused. The loop ends at the first match.
      for (ligados.First(); !ligados.Eof() && !permitido; ligados.Next())
        permitido = !l.objeto.IsNullOrEmpty() &&
                    ligados.Fields(0).AsFloat() == l.objeto.AsFloat() &&
                    ligados.Fields(1).AsInteger() == 1;
      if (!permitido) {
        r.recusa = Recusa{
            "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ",
            Tipo::Erro};
        // Leaving here keeps limpaObjeto false, so a refused object is not also marked for
        // clearing.
        return r;
      }
    }
  }
  {
    TQuery pede(kDataBase);
    pede.SQL.SetText(kPedeObjeto);
    for (const auto& [nome, valor] : conta) pede.ParamByName(nome).SetValue(valor);
    pede.Open();
    r.limpaObjeto = !l.objeto.IsNullOrEmpty() &&
                    (pede.IsEmpty() || pede.Fields(0).IsNull() || pede.Fields(0).AsFloat() == 0);
  }
  // A line without an account skips this test. The refusal can come together with limpaObjeto =
  // true, since the flag was set before.
  if (!l.empenho.IsNullOrEmpty() && !Existe(kContaFinanceira, conta))
    r.recusa = Recusa{
        "Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la "
        "no cadastro de Plano de Contas! ",
        Tipo::Erro};
  return r;
}

bool ObjetoPermitido(const Linha& l) {
  if (l.unificado == 1) {
    const Valores usuario = {{"objeto", l.objeto}};
    // Ownership is tested first, whatever the number of linked objects; the account link matters
    // only when there are several.
    if (!Existe(Sql({kObjetosDoUsuario, "\n   AND OC.CODIGO_OBJETO_CUSTO = :objeto"}), usuario))
      return false;
    return !l.VariosObjetos() || Existe(kObjetoDoUsuarioNaConta, Vinculo(l));
  }
  return Existe(kObjetoDoUsuarioNoEmpenho, Vinculo(l));
}

bool EmpenhoPermitido(const Linha& l) {
  // Any nonzero setting takes this path, whereas ObjetoPermitido takes its unified path for 1
  // alone.
  if (l.Unificado())
    return Existe(kContaFinanceira, {{"empenho", l.empenho}, {"empresa", l.empresa}});
  return Existe(kEmpenhoFinanceiro, {{"empenho", l.empenho}, {"empresa", l.empresa}});
}

bool CustoDaNotaEntrada(const Variant& notaEntrada, const std::string& origemTitulo) {
  // The tests on the arguments come first, so titles of another origin cost neither a settings
  // lookup nor a query.
  if (notaEntrada.IsNullOrEmpty() || origemTitulo != "M") return false;
  const Variant inicio = GetConfiguracao("Data_Sistema_Custo_NE");
  // Without a configured starting date, no invoice is treated as keeping the cost.
  if (inicio.IsNullOrEmpty()) return false;
  return Existe(kNotaDoCusto, {{"nota", notaEntrada}, {"inicio", inicio}});
}

}  // namespace zumar::custos
